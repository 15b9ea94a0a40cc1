# The one place for the warning policy of our own code (modules, host, tests).
# -Werror keeps both compilers clean; switch it off with -DWARNINGS_AS_ERRORS=OFF locally.
option(WARNINGS_AS_ERRORS "Treat warnings as errors" ON)

function(project_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wcast-qual -Wformat=2 -Wundef
    -Wconversion -Wsign-conversion -Wold-style-cast -Wdouble-promotion
    -Wno-missing-field-initializers  # records are built field by field; unset fields are 0 by design
  )
  if(WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
