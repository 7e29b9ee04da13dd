# The page's shell for emcc: index.html with the list of the controls, which the native build
# writes from the bindings table, in place of {{{ CONTROLS }}}.
#   cmake -DPAGE=index.html -DCONTROLS=controls.html -DOUTPUT=shell.html -P page_shell.cmake
file(READ ${PAGE} page)
file(READ ${CONTROLS} controls)
string(STRIP "${controls}" controls)
string(FIND "${page}" "{{{ CONTROLS }}}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PAGE} has no {{{ CONTROLS }}} for the list of the controls")
endif()
string(REPLACE "{{{ CONTROLS }}}" "${controls}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
