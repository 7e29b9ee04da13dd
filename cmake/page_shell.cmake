# The page's shell for emcc: index.html with the list of the controls and the touch controls'
# buttons, which the native build writes from the bindings table, in place of {{{ CONTROLS }}}
# and {{{ TOUCH_BUTTONS }}}.
#   cmake -DPAGE=index.html -DCONTROLS=controls.html -DTOUCH_BUTTONS=buttons.html -DOUTPUT=shell.html
#         -P page_shell.cmake
file(READ ${PAGE} page)
foreach(part CONTROLS TOUCH_BUTTONS)
  file(READ ${${part}} text)
  string(STRIP "${text}" text)
  string(FIND "${page}" "{{{ ${part} }}}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${PAGE} has no {{{ ${part} }}} for ${${part}}")
  endif()
  string(REPLACE "{{{ ${part} }}}" "${text}" page "${page}")
endforeach()
file(WRITE ${OUTPUT} "${page}")
