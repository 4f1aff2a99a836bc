# Warnings are errors in our own code; third-party headers come in as system
# includes and are not affected.
function(kadrex_warnings target)
    # Tables of cases leave trailing fields to their defaults on purpose.
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
                           -Wno-missing-field-initializers)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # GCC 12 reports std::string concatenation as overlapping memcpy (GCC bug 105329).
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
endfunction()
