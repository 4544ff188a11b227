# One smoke run of a fuzz target that does the same work on every run: its
# corpus starts as a fresh copy of the seeds (what an earlier run found is
# gone), libFuzzer's random choices come from a fixed seed, and the run ends
# after a fixed number of inputs, not after a time, so that a loaded machine
# does the same work, only more slowly. Corpus reloading runs on a timer: it
# is off. The target runs without address-space randomisation where the
# system allows it: libFuzzer takes the values the code compares, addresses
# among them, as material for its next inputs.
#
# The files the target writes go to a folder of the same path on every run
# (FILES): libFuzzer takes the paths the programs write into their texts as
# material for inputs too.
#
#   cmake -DFUZZER=<target> -DSEEDS=<seed folder> -DCORPUS=<work folder>
#         -DFILES=<folder for its files> -DARTIFACTS=<crash file prefix>
#         -DSEED=<n> -DRUNS=<n> -P smoke_run.cmake

foreach(name FUZZER SEEDS CORPUS FILES ARTIFACTS SEED RUNS)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "smoke_run.cmake: ${name} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${CORPUS}" "${FILES}")
file(COPY "${SEEDS}/" DESTINATION "${CORPUS}")
get_filename_component(files_parent "${FILES}" DIRECTORY)
file(MAKE_DIRECTORY "${files_parent}")

set(fixed_addresses)
find_program(SETARCH setarch)
if(SETARCH)
  execute_process(COMMAND uname -m OUTPUT_VARIABLE machine OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND "${SETARCH}" "${machine}" -R true RESULT_VARIABLE probe OUTPUT_QUIET ERROR_QUIET)
  if(probe EQUAL 0)
    set(fixed_addresses "${SETARCH}" "${machine}" -R)
  endif()
endif()
if(NOT fixed_addresses)
  message(STATUS "Addresses are randomised here (no setarch -R): inputs after the seeds may differ from run to run")
endif()

set(ENV{SUITE_FUZZ_FOLDER} "${FILES}")
set(ENV{ASAN_OPTIONS} "detect_leaks=1")
set(ENV{UBSAN_OPTIONS} "print_stacktrace=1")
execute_process(
  COMMAND ${fixed_addresses} "${FUZZER}" -seed=${SEED} -runs=${RUNS} -reload=0 -timeout=60 -rss_limit_mb=2048
          -print_final_stats=1 -artifact_prefix=${ARTIFACTS} "${CORPUS}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} stopped on a finding (exit ${result}): the input is kept as ${ARTIFACTS}<kind>-<hash>")
endif()
