# Runs the packer on a small content tree. Inputs: PACKER, CHECKER, WORK.
file(REMOVE_RECURSE ${WORK})

function(make_tree root)
  file(WRITE ${root}/content/images/a.png "picture bytes")
  file(WRITE ${root}/content/images/Sub/B.txt "the lamp by the quay")
  file(WRITE ${root}/content/fonts/f.fnt "info face=Ink")
  file(WRITE ${root}/content/config/game.xml "<Game/>")
  file(MAKE_DIRECTORY ${root}/content/empty)
endfunction()

function(run expected_result)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expected_result STREQUAL "ok" AND NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}\n${out}")
  elseif(expected_result STREQUAL "fail" AND result EQUAL 0)
    message(FATAL_ERROR "should have failed: ${ARGN}\n${out}")
  endif()
endfunction()

function(expect_first_bytes file hex)
  file(READ ${file} head LIMIT 2 HEX)
  if(NOT head STREQUAL hex)
    message(FATAL_ERROR "${file} starts with ${head}, expected ${hex}")
  endif()
endfunction()

make_tree(${WORK}/a)
run(ok ${PACKER} ${WORK}/a/content 0x5A images fonts/ empty)
run(ok ${PACKER} ${WORK}/a/content 0 config)
foreach(dir images fonts empty config)
  if(EXISTS ${WORK}/a/content/${dir} OR NOT EXISTS ${WORK}/a/content/${dir}.zip)
    message(FATAL_ERROR "${dir} was not replaced by ${dir}.zip")
  endif()
endforeach()
expect_first_bytes(${WORK}/a/content/images.zip "0a4b")  # 'P' ^ 0x5A, 'K'
expect_first_bytes(${WORK}/a/content/config.zip "504b")  # key 0: a plain zip

run(ok ${CHECKER}
    ${WORK}/a/content/images/a.png "picture bytes"
    ${WORK}/a/content/images/sub/b.txt "the lamp by the quay"
    ${WORK}/a/content/fonts/f.fnt "info face=Ink"
    ${WORK}/a/content/config/game.xml "<Game/>")

# Same tree packed later, with --keep: identical bytes, directories left in place.
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 2.1)
make_tree(${WORK}/b)
run(ok ${PACKER} --keep ${WORK}/b/content 90 images fonts)
if(NOT EXISTS ${WORK}/b/content/images/a.png)
  message(FATAL_ERROR "--keep removed the directory")
endif()
foreach(dir images fonts)
  file(SHA256 ${WORK}/a/content/${dir}.zip first)
  file(SHA256 ${WORK}/b/content/${dir}.zip second)
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "${dir}.zip differs between two packs of the same tree")
  endif()
endforeach()

# Misuse is refused and leaves the tree alone.
run(fail ${PACKER})
run(fail ${PACKER} ${WORK}/b/content 256 images)
run(fail ${PACKER} ${WORK}/b/content key images)
run(fail ${PACKER} ${WORK}/b/content 1 ../b)
run(fail ${PACKER} ${WORK}/b/content 1 .)
run(fail ${PACKER} ${WORK}/b/content 1 nothing)
if(NOT EXISTS ${WORK}/b/content/config/game.xml)
  message(FATAL_ERROR "a refused run changed the tree")
endif()
file(REMOVE_RECURSE ${WORK})
