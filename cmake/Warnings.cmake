# Our own targets build with a strict warning set; third-party headers come in as system headers.
function(kelvo_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
        -Wold-style-cast -Woverloaded-virtual -Wimplicit-fallthrough)
    if(KELVO_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
