# The modules' bitmaps. The native tree builds the artwork generator (with cairo) and paints
# each module's bitmaps from its tables into bin/MODULE.bitmaps, where our host draws with
# them, with the resource script MODULE.rc. The Windows tree compiles that script into the
# .gau files, so the native tree is built first (tools/test.sh does).

set(ARTWORK_MODULES Velorin QIR)

if(NOT CMAKE_CROSSCOMPILING)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
  pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
  file(GLOB ARTWORK_SOURCES CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/tools/artwork/*.cpp
    ${CMAKE_SOURCE_DIR}/velorin/gauges/artwork*.cpp
    ${CMAKE_SOURCE_DIR}/qir/gauges/artwork*.cpp)
  add_executable(artwork ${ARTWORK_SOURCES})
  target_include_directories(artwork PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(artwork PRIVATE gaugehost_lib framework PkgConfig::CAIRO PkgConfig::FONTCONFIG)
  project_warnings(artwork)
  foreach(module ${ARTWORK_MODULES})
    set(out ${CMAKE_BINARY_DIR}/bin/${module}.bitmaps)
    add_custom_command(OUTPUT ${out}/${module}.rc
      COMMAND artwork $<TARGET_FILE:${module}> ${out}
      DEPENDS artwork ${module}
      COMMENT "Painting the bitmaps of ${module}")
    add_custom_target(${module}_artwork ALL DEPENDS ${out}/${module}.rc)
  endforeach()
else()
  set(ARTWORK_DIR ${CMAKE_SOURCE_DIR}/build/native/bin CACHE PATH "bin folder of the native tree, with the painted bitmaps")
  foreach(module ${ARTWORK_MODULES})
    set(script ${ARTWORK_DIR}/${module}.bitmaps/${module}.rc)
    if(NOT EXISTS ${script})
      message(FATAL_ERROR "${script} is missing: build the native tree first (it paints the bitmaps)")
    endif()
    target_sources(${module} PRIVATE ${script})
  endforeach()
endif()
