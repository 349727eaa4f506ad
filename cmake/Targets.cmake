# How everything in this project is compiled.

find_package(Qt5 5.3 REQUIRED COMPONENTS Core Gui Widgets)

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_AUTOMOC ON)
set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/lib")
add_compile_options(-Wall -Wextra -Wpedantic -Wsuggest-override)

# add_plugin_code(NAME TYPE FILE...): a library of code that runs on the unit, and so keeps to
# Qt 5.3. Each `x.ui` among the files becomes `ui_x.h` for this target and those that link it.
function(add_plugin_code name type)
    set(forms ${ARGN})
    list(FILTER forms INCLUDE REGEX "\\.ui$")
    qt5_wrap_ui(form_headers ${forms})

    add_library(${name} ${type} ${ARGN} ${form_headers})
    target_include_directories(${name} SYSTEM PUBLIC "${CMAKE_CURRENT_BINARY_DIR}")
    # What Qt 5.15 deprecates is often the only form that Qt 5.3 has.
    target_compile_definitions(${name} PRIVATE
        QT_DEPRECATED_WARNINGS_SINCE=0x050300 QT_NO_DEPRECATED_WARNINGS)
    set_target_properties(${name} PROPERTIES
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# log_as(NAME FILE...): these sources give the logger NAME in place of their own file name.
function(log_as name)
    set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_DEFINITIONS "LOG_FILE_NAME=\"${name}\"")
endfunction()

# log_without_folder(FILE...): these sources give the logger their bare file name (common/log.h).
function(log_without_folder)
    set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_DEFINITIONS [[LOG_FOLDER=""]])
endfunction()
