# The browser build: the game linked for a page, and the static site folder that any web server can
# serve (no special headers: no threads, so no cross-origin isolation). Included from the top
# CMakeLists.txt once every target exists.
if(NOT TARGET yedisoru OR NOT TARGET ys_web)
  return()
endif()

# The session packer runs at build time under node and writes into the build tree.
if(TARGET yedisoru-oturum)
  target_link_options(yedisoru-oturum PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1)
endif()

file(GLOB_RECURSE yedisoru_web_assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
list(FILTER yedisoru_web_assets EXCLUDE REGEX "/assets/web/|\\.md$")
# The pictures that neither the preloader nor the start screen draws: the later screens' (the pop-ups,
# the level preloaders, the contest, the looks a player may choose). They follow the game's first
# frame in one packed file of their own (make_site.py --later-packed); a screen that shows one waits
# for it. A first screen that came to draw one would wait for that file too: keep them out of here.
set(web_later_picture_globs
    AltinBirimleri/* Barlar/* Istatistik/* PopUP/* PopUPAltin/* PreloaderSeviye/* Sayac/* SayacLineTuru/*
    StabilBarlar/* ArkaPlan/aPlan0[2-9].svg)
list(TRANSFORM web_later_picture_globs PREPEND ${PROJECT_SOURCE_DIR}/assets/)
file(GLOB web_later_pictures CONFIGURE_DEPENDS ${web_later_picture_globs})
# Each by its own name: a pattern here would reach the shell that runs the link.
set(web_later_excluded ${web_later_pictures})
list(TRANSFORM web_later_excluded REPLACE "^(.+)$" "SHELL:--exclude-file \\1")
target_link_options(yedisoru PRIVATE
  # An ES module whose default export starts the game with the page's options (game_page.js).
  -sMODULARIZE=1 -sEXPORT_ES6=1 -sEXPORT_NAME=createYediSoru -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  # A script's exit code reaches the page; a game in the page never returns from main.
  -sEXIT_RUNTIME=1
  -lidbfs.js
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free,_ys_web_pointer,_ys_web_key,_ys_web_press,_ys_web_hold,_ys_move_export,_ys_move_preview,_ys_move_import,_ys_move_can_undo,_ys_move_undo"
  "-sEXPORTED_RUNTIME_METHODS=FS,callMain,lengthBytesUTF8,stringToUTF8,UTF8ToString,addRunDependency,removeRunDependency"
  # The packaged assets and the session resource, in one file the page fetches once. The sounds and
  # the later screens' pictures are not in it: they follow the game's first frame (make_site.py).
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  "SHELL:--exclude-file ${PROJECT_SOURCE_DIR}/assets/web"
  # The question bank is compiled into the game; its text files are never read at run time.
  "SHELL:--exclude-file ${PROJECT_SOURCE_DIR}/assets/sorular"
  "SHELL:--exclude-file *.md"
  "SHELL:--exclude-file *.ogg"
  ${web_later_excluded}
  "SHELL:--preload-file ${YEDISORU_GENERATED_ASSETS}@/generated")
set_property(TARGET yedisoru APPEND PROPERTY LINK_DEPENDS ${yedisoru_web_assets})
target_link_libraries(ys_app PUBLIC ys_web)
# The page's move panel calls the game's move through these.
target_sources(ys_app PRIVATE ${PROJECT_SOURCE_DIR}/app/move_page_exports.cpp)
target_link_libraries(ys_app PUBLIC nlohmann_json::nlohmann_json)
target_compile_definitions(ys_app PRIVATE YEDISORU_HAVE_WEB)

# The site: the game, the page, the font cut to the game's characters, the icons, the manifest and
# the service worker that keeps all of them for offline play.
find_program(YEDISORU_PYFTSUBSET pyftsubset REQUIRED)
find_program(YEDISORU_ESBUILD esbuild REQUIRED)
find_program(YEDISORU_ZOPFLI zopfli REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(web_site ${PROJECT_BINARY_DIR}/site)
set(web_fonts ${CMAKE_CURRENT_BINARY_DIR}/web-fonts)
set(web_characters ${web_fonts}/characters.txt)
file(GLOB_RECURSE web_texts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/game/*.cpp ${PROJECT_SOURCE_DIR}/game/*.h
     ${PROJECT_SOURCE_DIR}/assets/sorular/*.txt)
add_custom_command(
  OUTPUT ${web_characters}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${web_fonts}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/platform/web/tools/game_characters.py ${PROJECT_SOURCE_DIR}
          > ${web_characters}
  DEPENDS ${PROJECT_SOURCE_DIR}/platform/web/tools/game_characters.py ${PROJECT_SOURCE_DIR}/assets/scene.json
          ${web_texts}
  COMMENT "Collecting the characters the game shows")
set(web_font_files "")
foreach(face DejaVuSans DejaVuSans-Bold)
  add_custom_command(
    OUTPUT ${web_fonts}/${face}.woff2
    COMMAND ${YEDISORU_PYFTSUBSET} /usr/share/fonts/truetype/dejavu/${face}.ttf --text-file=${web_characters}
            --flavor=woff2 --layout-features=* --output-file=${web_fonts}/${face}.woff2
    DEPENDS ${web_characters}
    COMMENT "Cutting ${face} down to the game's characters")
  list(APPEND web_font_files ${web_fonts}/${face}.woff2)
endforeach()
file(GLOB web_page_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/web/page/*)
# The install icons and the picture of the preloader shown while the game starts.
file(GLOB web_picture_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/web/*.png ${PROJECT_SOURCE_DIR}/assets/web/*.webp)
file(GLOB_RECURSE web_later_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*.ogg)
add_custom_command(
  OUTPUT ${web_site}/index.html ${web_site}/sw.js
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/platform/web/tools/make_site.py ${web_site}
          ${web_page_files} ${web_font_files} ${web_picture_files}
          --packed $<TARGET_FILE_DIR:yedisoru>/yedisoru.js $<TARGET_FILE_DIR:yedisoru>/yedisoru.wasm $<TARGET_FILE_DIR:yedisoru>/yedisoru.data
          --later ${PROJECT_SOURCE_DIR}/assets ${web_later_files}
          --later-packed yedisoru-resimler.data ${web_later_pictures}
          --bundle boot.js --esbuild ${YEDISORU_ESBUILD} --zopfli ${YEDISORU_ZOPFLI}
  DEPENDS yedisoru ${PROJECT_SOURCE_DIR}/platform/web/tools/make_site.py ${web_page_files} ${web_font_files}
          ${web_picture_files} ${web_later_files} ${web_later_pictures}
  COMMENT "Assembling the site folder ${web_site}")
add_custom_target(web_site ALL DEPENDS ${web_site}/index.html)
