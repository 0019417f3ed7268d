# Run by ctest when it starts (a test include file of the folder that registered the executable):
# lists the test suites of a GoogleTest executable and registers each as one test, run in a
# process of its own with --gtest_filter=<suite>.*. The list is kept beside the executable and made
# again only when the executable (or this file) is newer. A suite that skipped a test and failed
# none ends with 77 (common/tests/salida_pruebas.hpp), which CTest shows as skipped.
#
# Variables set by the including script: ejecutable (its file), nombre (its target name), lista
# (the kept list), directorio (the working folder of its tests), entorno (environment, a list).
if(NOT EXISTS "${ejecutable}")
  add_test("${nombre}_SIN_CONSTRUIR" "${nombre}_SIN_CONSTRUIR")
  return()
endif()

if(NOT EXISTS "${lista}" OR "${ejecutable}" IS_NEWER_THAN "${lista}"
   OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${lista}")
  execute_process(COMMAND "${ejecutable}" --gtest_list_tests
                  WORKING_DIRECTORY "${directorio}"
                  OUTPUT_VARIABLE salida ERROR_VARIABLE errores RESULT_VARIABLE resultado
                  TIMEOUT 60)
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "No se pudo listar las pruebas de ${ejecutable} (${resultado}):\n"
                        "${salida}${errores}")
  endif()
  # Brackets and semicolons of parameter values would cut the list of lines elsewhere.
  string(REGEX REPLACE "[][;]" "_" salida "${salida}")
  string(REPLACE "\n" ";" lineas "${salida}")
  set(contenido "")
  set(grupo "")
  # One test per suite, named <target>:<suite>.
  macro(cierra_grupo)
    if(NOT grupo STREQUAL "")
      string(APPEND contenido
        "add_test([==[${nombre}:${grupo}]==] [==[${ejecutable}]==] [==[--gtest_filter=${grupo}.*]==])\n"
        "set_tests_properties([==[${nombre}:${grupo}]==] PROPERTIES WORKING_DIRECTORY "
        "[==[${directorio}]==] TIMEOUT 900 SKIP_RETURN_CODE 77 ENVIRONMENT [==[${entorno}]==])\n")
    endif()
  endmacro()
  foreach(linea IN LISTS lineas)
    if(linea MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( +#.*)?$")
      cierra_grupo()
      set(grupo "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  cierra_grupo()
  file(WRITE "${lista}" "${contenido}")
endif()
include("${lista}")
