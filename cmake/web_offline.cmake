# Writes the page's service worker once every other file of the page is in place:
#   cmake -DPAGE_DIR=build-web "-DFILES=index.html;tavrelle.js;..." -DWORKER=src/platform/web/service-worker.js
#         -P cmake/web_offline.cmake
# FILES are the page's files, as the build names them (cmake/web.cmake). The worker gets their
# list with their sizes and SHA-256 sums, and its cache the name of the hash of that list: one
# changed byte anywhere makes a new build, whose worker replaces the old cache as a whole.
set(list "")
set(entries "")
foreach(name ${FILES})
  set(file ${PAGE_DIR}/${name})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "The page has no ${name} in ${PAGE_DIR}")
  endif()
  file(SIZE ${file} size)
  file(SHA256 ${file} sum)
  string(APPEND list "${name} ${size} ${sum}\n")
  list(APPEND entries "\n  \"${name}\": [${size}, \"${sum}\"]")
endforeach()
string(SHA256 build "${list}")
string(SUBSTRING ${build} 0 16 build)
list(JOIN entries "," entries)

file(READ ${WORKER} worker)
string(REPLACE "{{{ FILES }}}" "{${entries}\n}" worker "${worker}")
string(REPLACE "{{{ BUILD }}}" "${build}" worker "${worker}")
file(WRITE ${PAGE_DIR}/service-worker.js "${worker}")
