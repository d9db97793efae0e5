# Installs the built tree into a scratch prefix, then configures, builds and runs a
# project that knows Orvkit only through find_package, checks that an unknown component
# is refused, and builds the same program again through pkg-config.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc)
    message(FATAL_ERROR "${what} failed (${rc}): ${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run(install ${CMAKE_COMMAND} --install ${ORVKIT_BUILD_DIR} --prefix ${prefix})
set(configure ${CMAKE_COMMAND} -S ${CONSUMER_SOURCE_DIR} -G ${GENERATOR}
  -DCMAKE_PREFIX_PATH=${prefix} "-DCMAKE_CXX_FLAGS=${CONSUMER_FLAGS}"
  "-DCMAKE_EXE_LINKER_FLAGS=${CONSUMER_FLAGS}")
run(configure ${configure} -B ${WORK_DIR}/build)
run(build ${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run(consumer ${WORK_DIR}/build/consumer)
message(STATUS "consumer printed ${out}")
run(consumer_widgets ${WORK_DIR}/build/consumer_widgets)
message(STATUS "consumer_widgets printed ${out}")

file(GLOB_RECURSE plugins ${prefix}/libOrvkitDesigner.so)
if(EXPECT_DESIGNER AND NOT plugins)
  message(FATAL_ERROR "the Designer plugin was not installed")
elseif(plugins)
  list(GET plugins 0 plugin)
  run(consumer_designer ${WORK_DIR}/build/consumer_designer ${plugin})
  message(STATUS "consumer_designer printed ${out}")
endif()

execute_process(COMMAND ${configure} -B ${WORK_DIR}/unknown -DASK_UNKNOWN_COMPONENT=ON
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc OR NOT "${out}${err}" MATCHES "no component \"Gadgets\"")
  message(FATAL_ERROR "an unknown component was not refused clearly: ${out}${err}")
endif()

find_program(PKG_CONFIG pkg-config REQUIRED)
file(GLOB_RECURSE pc_files ${prefix}/*/orvkit-widgets.pc)
list(GET pc_files 0 pc_file)
get_filename_component(pc_dir ${pc_file} DIRECTORY)
set(ENV{PKG_CONFIG_PATH} "${pc_dir}")
run(pkg-config ${PKG_CONFIG} --cflags --libs orvkit-widgets)
string(STRIP "${out}" pc_flags)
separate_arguments(pc_flags UNIX_COMMAND "${pc_flags}")
separate_arguments(extra UNIX_COMMAND "${CONSUMER_FLAGS}")
run(pkg-config-build c++ -std=c++20 -fPIC ${extra} ${CONSUMER_SOURCE_DIR}/widgets.cpp -o ${WORK_DIR}/pc_consumer ${pc_flags})
run(pkg-config-consumer ${WORK_DIR}/pc_consumer)
message(STATUS "pkg-config consumer printed ${out}")
