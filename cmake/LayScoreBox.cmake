# Lays the score library beside the program: the seven category folders
# and the sample scores. A score already there is left as it is, so the
# build never overwrites a score of the user's.
foreach(i RANGE 0 6)
  file(MAKE_DIRECTORY "${DST}/Score0${i}")
endforeach()
file(GLOB_RECURSE scores RELATIVE "${SRC}" "${SRC}/*.note")
foreach(rel IN LISTS scores)
  if(NOT EXISTS "${DST}/${rel}")
    get_filename_component(dir "${DST}/${rel}" DIRECTORY)
    file(COPY "${SRC}/${rel}" DESTINATION "${dir}")
  endif()
endforeach()
