# Compiles the four question bank files into ys_game, so the game never reads them at run time.
# Included from game/CMakeLists.txt. The texts are read when CMake configures; an edit of a bank file
# re-runs the configure step, and a file that appears later is picked up by the glob below.

set(bank_dir ${CMAKE_CURRENT_LIST_DIR}/../../assets/sorular)
cmake_path(NORMAL_PATH bank_dir)
# The lists and their files are written once, in soru_bankasi_lists.h: each row of kBankLists reads
# {BankList::<list>, "<file>", ...}.
set(bank_lists_header ${CMAKE_CURRENT_LIST_DIR}/soru_bankasi_lists.h)
set_property(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${bank_lists_header})
file(READ ${bank_lists_header} bank_lists_text)
string(REGEX MATCHALL "{BankList::[A-Za-z]+, \"[a-z_]+[.]txt\"" bank_rows "${bank_lists_text}")
set(bank_files "")
set(bank_lists "")
foreach(row ${bank_rows})
  string(REGEX REPLACE "{BankList::([A-Za-z]+), \"([a-z_]+[.]txt)\"" "\\1;\\2" pair "${row}")
  list(GET pair 0 list_name)
  list(GET pair 1 file_name)
  list(APPEND bank_lists ${list_name})
  list(APPEND bank_files ${file_name})
endforeach()
if(NOT bank_rows)
  message(FATAL_ERROR "${bank_lists_header}: no rows of kBankLists found")
endif()

# Watching the folder makes the build notice a bank file that is added after the first configure.
file(GLOB bank_present CONFIGURE_DEPENDS ${bank_dir}/*.txt)

# A delimiter no question will ever contain; checked below all the same.
set(bank_delimiter "ysbank")
set(bank_cases "")
foreach(file list IN ZIP_LISTS bank_files bank_lists)
  set(path ${bank_dir}/${file})
  if(EXISTS ${path})
    file(READ ${path} text)
    set_property(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
  else()
    # The game still builds; the bank tests and yedisoru-sorular then report the list as empty.
    message(WARNING "Question bank file ${path} is missing; its list will hold only the blank record.")
    set(text "")
  endif()
  string(FIND "${text}" ")${bank_delimiter}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${path} contains the sequence )${bank_delimiter}\" that ends the embedded text.")
  endif()
  string(APPEND bank_cases
         "    case BankList::${list}:\n      return R\"${bank_delimiter}(${text})${bank_delimiter}\";\n")
endforeach()

set(bank_source ${CMAKE_CURRENT_BINARY_DIR}/soru_bankasi_text.cpp)
# file(CONFIGURE) leaves the file alone when nothing changed, so a reconfigure does not rebuild ys_game.
file(CONFIGURE OUTPUT ${bank_source} @ONLY CONTENT [=[
// Written by game/contest/embed_bank.cmake from assets/sorular; do not edit.
#include "game/contest/soru_bankasi_text.h"

namespace ys::game {

std::string_view embeddedBankText(BankList list) {
  switch (list) {
@bank_cases@  }
  return {};
}

}  // namespace ys::game
]=])
target_sources(ys_game PRIVATE ${bank_source})
