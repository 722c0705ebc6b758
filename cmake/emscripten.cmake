# What every emscripten build of the game shares, whichever page or runner hosts it. Where the files
# live (the host's under node, IndexedDB in a browser) is the preset's or the front end's choice.
if(NOT EMSCRIPTEN)
  return()
endif()
if(YEDISORU_THREADS)
  message(FATAL_ERROR "YEDISORU_THREADS: a browser build has no threads (they would need a cross-origin-isolated page)")
endif()
# Without it a throw aborts, and a bad scene or script would end as a crash instead of a clear exit 2.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# Debian's emscripten finds its JavaScript tools (acorn and the rest) only through NODE_PATH.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
# nlohmann-json and CLI11 are header-only and come from the host's packages, which the frozen sysroot
# lacks. Their own CMake files would put all of /usr/include (glibc's headers) on the path, so only
# their two folders are linked into a folder of the build tree and given as the targets' includes.
set(yedisoru_host_headers ${PROJECT_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${yedisoru_host_headers})
foreach(entry IN ITEMS nlohmann_json::nlohmann_json:nlohmann CLI11::CLI11:CLI)
  string(REGEX MATCH "[^:]+$" folder ${entry})
  string(REGEX REPLACE ":[^:]+$" "" target ${entry})
  if(NOT IS_DIRECTORY /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: scripts/install-deps.sh installs it")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${yedisoru_host_headers}/${folder} SYMBOLIC)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${yedisoru_host_headers})
endforeach()
# stb (the bundle's compression) is header-only too.
file(CREATE_LINK /usr/include/stb ${yedisoru_host_headers}/stb SYMBOLIC)
