# The page's shell for emcc: index.html with the list of the controls and the touch controls'
# buttons, which the native build writes from the bindings table, in place of {{{ CONTROLS }}}
# and {{{ TOUCH_BUTTONS }}}, and the game's version in place of {{{ VERSION }}}.
#   cmake -DPAGE=index.html -DCONTROLS=controls.html -DTOUCH_BUTTONS=buttons.html -DVERSION=0.3.0
#         -DOUTPUT=shell.html -P page_shell.cmake
file(READ ${PAGE} page)
set(VERSION_TEXT ${VERSION})  # the text itself, where the others name a file
foreach(part CONTROLS TOUCH_BUTTONS VERSION)
  if(DEFINED ${part}_TEXT)
    set(text "${${part}_TEXT}")
  else()
    file(READ ${${part}} text)
  endif()
  string(STRIP "${text}" text)
  string(FIND "${page}" "{{{ ${part} }}}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${PAGE} has no {{{ ${part} }}} for ${${part}}")
  endif()
  string(REPLACE "{{{ ${part} }}}" "${text}" page "${page}")
endforeach()
file(WRITE ${OUTPUT} "${page}")
