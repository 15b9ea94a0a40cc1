# What differs between the native build and the 32-bit Windows build, in one place.

if(WIN32)
  set(GAUGE_MODULE_SUFFIX ".gau")
  # SSE2 arithmetic, so the DLLs compute the same numbers as the native build (not x87).
  add_compile_options(-msse2 -mfpmath=sse)
  # One file per module, nothing to install beside it: C and C++ runtimes linked in.
  set(STATIC_RUNTIME -static -static-libgcc -static-libstdc++)
else()
  set(GAUGE_MODULE_SUFFIX ".so")
endif()
# No fused multiply-add contraction on either side: the same expression, the same result.
add_compile_options(-ffp-contract=off)

# Code that goes into a gauge module: position independent, symbols hidden by default.
function(module_code target)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON
                                             CXX_VISIBILITY_PRESET hidden
                                             VISIBILITY_INLINES_HIDDEN ON)
  # gcc makes some inline statics unique across the whole process, which would tie two loads
  # of one module together; clang has no such symbols.
  if(NOT WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fno-gnu-unique)
  endif()
  project_warnings(${target})
endfunction()

# A gauge module: the module's objects, the library entry point, the two exports only.
function(add_gauge_module name objects)
  add_library(${name} MODULE ${CMAKE_SOURCE_DIR}/framework/entry.cpp)
  target_link_libraries(${name} PRIVATE ${objects} framework)
  module_code(${name})
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ${GAUGE_MODULE_SUFFIX})
  if(WIN32)
    target_link_options(${name} PRIVATE ${STATIC_RUNTIME})
  else()
    target_link_options(${name} PRIVATE
      -Wl,--version-script=${CMAKE_SOURCE_DIR}/framework/module.map -Wl,--no-undefined)
    target_link_libraries(${name} PRIVATE ${CMAKE_DL_LIBS})
  endif()
endfunction()
