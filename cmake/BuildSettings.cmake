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

string(REPEAT "[-0-9A-Za-z]" 6 six_characters)
build_setting(SCANNER_PREFIX SERIAL "${six_characters}"
    "how a scanned serial number begins, six letters, digits or hyphens")

set(date "[0-9][0-9][0-9][0-9]-(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])")
build_setting(SERVICE_GATE_TIME 2021-02-03T04:05 "${date}T([01][0-9]|2[0-3]):[0-5][0-9]"
    "the minute of the unit's clock that opens the About page's service entry, YYYY-MM-DDThh:mm")
