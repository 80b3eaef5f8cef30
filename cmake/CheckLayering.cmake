# The layering check (a CTest entry): reads the #include lines of every client library and fails,
# naming the file and the include, when a library includes one above it or beside it, or when
# common, protocol or okey_core include a widget or picture header.
#   common <- protocol <- ui, okey_core <- okey <- tables <- room, messenger, camera <- shell <- app
# The media module (loaded at run time) sees only common and ui's interface of it; the page viewer
# program itself and common's header-only pieces it shares with the client (it links none of them).
# Run: cmake -DDEDO_SOURCE_DIR=<source> -P cmake/CheckLayering.cmake
cmake_policy(VERSION 3.25)
if(NOT DEDO_SOURCE_DIR)
  message(FATAL_ERROR "DEDO_SOURCE_DIR is not set")
endif()

set(libraries common protocol ui okey_core okey tables room messenger camera shell app webview media)
# What each library may include (itself included).
set(allow_common    common)
set(allow_protocol  common protocol)
set(allow_ui        common ui)
set(allow_okey_core common okey_core)
set(allow_okey      common protocol ui okey_core okey)
set(allow_tables    common protocol ui okey_core okey tables)
set(allow_room      common protocol ui okey_core okey tables room)
set(allow_messenger common protocol ui okey_core okey tables messenger)
set(allow_camera    common protocol ui okey_core okey tables camera)
set(allow_shell     common protocol ui okey_core okey tables room messenger camera shell)
set(allow_app       common protocol ui okey_core okey tables room messenger camera shell app)
set(allow_webview   common webview)
set(allow_media     common ui media)
# Libraries without widgets or pictures.
set(no_widgets common protocol okey_core)
set(widget_headers_regex
    "^Qt(Gui|Widgets|Svg|SvgWidgets|WebEngine[A-Za-z]*|Multimedia[A-Za-z]*)/|^Q(Widget|Application|GuiApplication|Image|ImageReader|ImageWriter|Pixmap|Painter|PainterPath|Color|Font|FontMetrics|FontMetricsF|Icon|Label|PushButton|LineEdit|MouseEvent|KeyEvent|PaintEvent|ResizeEvent|Screen|Pen|Brush|Window|Cursor|Movie|SvgRenderer|AbstractButton|Frame|Layout|BoxLayout|HBoxLayout|VBoxLayout|ScrollArea|Dialog|Menu|Action|GraphicsView|Accessible|AccessibleWidget|Camera|MediaCaptureSession|VideoSink|VideoFrame|SoundEffect|MediaPlayer|WebEngineView)$")

set(violations "")
foreach(lib IN LISTS libraries)
  if(NOT IS_DIRECTORY ${DEDO_SOURCE_DIR}/${lib})
    continue()
  endif()
  file(GLOB_RECURSE files ${DEDO_SOURCE_DIR}/${lib}/*.h ${DEDO_SOURCE_DIR}/${lib}/*.cpp)
  foreach(f IN LISTS files)
    file(RELATIVE_PATH rel ${DEDO_SOURCE_DIR} ${f})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" inc "${line}")
      if(line MATCHES "\"")
        # A project include: its first folder names the library.
        string(REGEX MATCH "^[A-Za-z_]+/" top "${inc}")
        string(REPLACE "/" "" top "${top}")
        if(top STREQUAL "" OR NOT top IN_LIST libraries)
          if(NOT top STREQUAL "")
            list(APPEND violations "${rel}: #include \"${inc}\" (outside the client's libraries)")
          endif()
        elseif(NOT top IN_LIST allow_${lib})
          list(APPEND violations "${rel}: #include \"${inc}\" (${lib} may not include ${top})")
        endif()
      elseif(lib IN_LIST no_widgets AND inc MATCHES "${widget_headers_regex}")
        list(APPEND violations "${rel}: #include <${inc}> (${lib} includes no widget or picture header)")
      endif()
    endforeach()
  endforeach()
endforeach()

list(LENGTH violations count)
if(count GREATER 0)
  string(REPLACE ";" "\n  " text "${violations}")
  message(FATAL_ERROR "Layering violations (${count}):\n  ${text}")
endif()
message(STATUS "Layering: no violations")
