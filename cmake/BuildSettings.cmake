# Values that differ from product to product. Change one with `cmake --preset release -DNAME=VALUE`.

# Declares a setting and stops the build unless its value matches `pattern`.
function(build_setting name default pattern description)
    set(${name} "${default}" CACHE STRING "${description}")
    if(NOT "${${name}}" MATCHES "^${pattern}$")
        message(FATAL_ERROR "${name} must be: ${description}")
    endif()
endfunction()

string(REPEAT "[0-9]" 8 eight_digits)
build_setting(DEFAULT_WIFI_PASSWORD 47130592 "${eight_digits}"
    "the Wi-Fi password of a new unit, eight decimal digits")
