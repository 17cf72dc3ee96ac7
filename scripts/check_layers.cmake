# Fails when an #include points the wrong way between the source folders:
#   cmake -DSOURCE_DIR=<repository> -P scripts/check_layers.cmake
#
# shell/ knows the feature folders; a feature window knows foundation/ (and
# the settings store) only, and asks for other windows through the Abridor.
# - Outside shell/, only app/, bench/ and tests/shell/ may include shell/.
# - A feature folder never includes another feature folder's window header
#   (a header that pulls in a widget); foundation/ and settings/ include no
#   feature folder at all.
# - tests/<folder> may include its own folder and the lower layers; a test
#   that needs the whole frame lives in tests/shell/. The fuzzers, the
#   benchmarks and app/ sit on top and may include anything.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR not set")
endif()

set(features reader search collections reference quiz update)
set(lower foundation settings)
set(widget_include "#include <Q(Widget|Dialog|MainWindow|Label|Frame|TextEdit|MdiArea|MdiSubWindow|ToolBar|ListWidget|ComboBox|PushButton|LineEdit|CheckBox|ToolButton)>|#include <QtWidgets")

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)

set(faults "")
foreach(file IN LISTS sources)
  if(file MATCHES "^(build|\\.)")
    continue()
  endif()
  string(REGEX MATCH "^[^/]+" top "${file}")
  set(owner "${top}")
  if(top STREQUAL "tests")
    string(REGEX MATCH "^tests/([^/]+)/" ignored "${file}")
    set(owner "${CMAKE_MATCH_1}")
    if(owner STREQUAL "shell" OR owner STREQUAL "fuzz")
      continue()
    endif()
  elseif(top STREQUAL "app" OR top STREQUAL "bench" OR top STREQUAL "shell" OR top STREQUAL "data")
    continue()
  endif()

  file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^#include \"[^\"]+/[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" target "${line}")
    string(REGEX MATCH "^[^/]+" folder "${target}")
    if(folder STREQUAL owner OR folder IN_LIST lower)
      continue()
    endif()
    if(folder STREQUAL "shell")
      list(APPEND faults "${file}: includes ${target}, but only the shell, app/, bench/ and tests/shell/ may")
    elseif(folder IN_LIST features)
      if(top STREQUAL "tests" OR owner IN_LIST lower)
        list(APPEND faults "${file}: includes ${target} from another subsystem")
      elseif(EXISTS ${SOURCE_DIR}/${target})
        file(STRINGS ${SOURCE_DIR}/${target} widgets REGEX "${widget_include}")
        if(widgets)
          list(APPEND faults "${file}: includes the window header ${target} (ask the Abridor instead)")
        endif()
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the layering:\n  ${text}")
endif()
message(STATUS "Layering: ${CMAKE_CURRENT_LIST_FILE} found no include against it")
