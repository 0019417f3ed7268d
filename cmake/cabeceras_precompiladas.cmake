# Precompiled headers: the standard headers most files include (and GoogleTest for the tests) are
# parsed once per tree instead of once per object. Reading them was a second and a half to two
# seconds of every library object and more of every test object, whatever the object's own work.
#
# Two headers are built, each by a target of one empty file with the flags of those that use it:
# one for the folders' libraries (suite_carpeta) and one for the test executables (suite_pruebas).
# A precompiled header only serves a compilation with its flags, so a target that compiles with
# others (a definition or option of its own, or Qt's through what it links) keeps reading the
# headers as before; so does the fuzzing tree, built seldom and with another compiler.
#
# Every object of a library or test executable thus sees these standard headers: a file still
# includes what it uses (the style), the headers only stop costing each object again.
#
# A build with SUITE_WERROR keeps reading them in each object: GCC 12 reports, in an object built
# over the precompiled header, a false -Warray-bounds in the inlined code of std::string's
# operator+ that it keeps quiet when the header is read as text (a few library objects at -O2).
#   suite_precompila(): after every folder, gives the headers to the targets that can take them.

set(SUITE_CABECERAS_BIBLIOTECAS
  <algorithm> <array> <cmath> <cstddef> <cstdint> <filesystem> <fstream> <functional> <limits>
  <map> <memory> <numbers> <optional> <set> <sstream> <string> <string_view> <unordered_map>
  <utility> <vector>)
set(SUITE_CABECERAS_PRUEBAS ${SUITE_CABECERAS_BIBLIOTECAS} <cstdio> <cstdlib> <iterator>
  <gtest/gtest.h>)

# True in `resultado` when `objetivo` compiles with Qt through what it links (Qt's definitions and
# position-independent code), directly or through another of the suite's libraries.
function(suite_enlaza_qt objetivo resultado)
  set(pendientes ${objetivo})
  set(vistos "")
  set(qt FALSE)
  while(pendientes)
    list(POP_FRONT pendientes t)
    if(t IN_LIST vistos)
      continue()
    endif()
    list(APPEND vistos ${t})
    if(t MATCHES "^Qt[0-9]*::")
      set(qt TRUE)
      break()
    endif()
    if(NOT TARGET ${t})
      continue()
    endif()
    get_target_property(alias ${t} ALIASED_TARGET)
    if(alias)
      list(APPEND pendientes ${alias})
      continue()
    endif()
    get_target_property(tipo ${t} TYPE)
    set(propiedades INTERFACE_LINK_LIBRARIES)
    if(NOT tipo STREQUAL "INTERFACE_LIBRARY")
      list(APPEND propiedades LINK_LIBRARIES)
    endif()
    foreach(p IN LISTS propiedades)
      get_target_property(enlaces ${t} ${p})
      if(enlaces)
        foreach(e IN LISTS enlaces)
          # $<LINK_ONLY:x> and other generator expressions: the target they name.
          string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" e "${e}")
          if(NOT e MATCHES "^\\$<")
            list(APPEND pendientes ${e})
          endif()
        endforeach()
      endif()
    endforeach()
  endwhile()
  set(${resultado} ${qt} PARENT_SCOPE)
endfunction()

# The targets defined in `directorio` and every folder below it, into `resultado`.
function(suite_objetivos_de directorio resultado)
  get_property(objetivos DIRECTORY ${directorio} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectorios DIRECTORY ${directorio} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirectorios)
    suite_objetivos_de(${sub} de_sub)
    list(APPEND objetivos ${de_sub})
  endforeach()
  set(${resultado} ${objetivos} PARENT_SCOPE)
endfunction()

# `objetivo` compiles with the flags shared by its kind only (the tree's and `permitidas`): no
# definitions or options of its own.
function(suite_sin_opciones_propias objetivo permitidas resultado)
  get_property(del_arbol DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY COMPILE_OPTIONS)
  list(APPEND permitidas ${del_arbol})
  set(propias TRUE)
  foreach(p COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS)
    get_target_property(valor ${objetivo} ${p})
    if(valor)
      list(REMOVE_ITEM valor ${permitidas})
      # The folders a test is given: no precompiled header reads them, so they may differ.
      list(FILTER valor EXCLUDE REGEX "^(DATOS_PRUEBA|RAIZ_FUENTES|CARPETA_PROGRAMA_PRUEBA)=")
      if(valor)
        set(propias FALSE)
      endif()
    endif()
  endforeach()
  set(${resultado} ${propias} PARENT_SCOPE)
endfunction()

# An object library of one empty file that builds the precompiled `cabeceras` for `consumidores`,
# which compile with the flags it is given (SUITE_OPCIONES_PRUEBAS for the tests).
function(suite_cabecera_comun nombre cabeceras consumidores)
  if(NOT consumidores)
    return()
  endif()
  set(vacio ${CMAKE_BINARY_DIR}/${nombre}.cpp)
  file(CONFIGURE OUTPUT ${vacio} CONTENT "// The objects of the precompiled header ${nombre}.\n")
  add_library(${nombre} OBJECT EXCLUDE_FROM_ALL ${vacio})
  target_precompile_headers(${nombre} PRIVATE ${cabeceras})
  foreach(t IN LISTS consumidores)
    set_target_properties(${t} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${nombre})
  endforeach()
  set(${nombre}_creado TRUE PARENT_SCOPE)
endfunction()

function(suite_precompila)
  if(SUITE_FUZZ OR SUITE_WERROR)
    return()
  endif()
  suite_objetivos_de(${CMAKE_SOURCE_DIR} objetivos)
  get_property(pruebas GLOBAL PROPERTY SUITE_PRUEBAS_PRECOMPILADAS)
  set(bibliotecas "")
  set(ejecutables "")
  foreach(t IN LISTS objetivos)
    get_target_property(tipo ${t} TYPE)
    get_target_property(lote ${t} UNITY_BUILD_BATCH_SIZE)
    if(t IN_LIST pruebas)
      suite_sin_opciones_propias(${t} "${SUITE_OPCIONES_PRUEBAS}" sin_propias)
      suite_enlaza_qt(${t} qt)
      if(sin_propias AND NOT qt)
        list(APPEND ejecutables ${t})
      endif()
    elseif(tipo STREQUAL "STATIC_LIBRARY" AND lote EQUAL 4)  # a folder's library (suite_carpeta)
      suite_sin_opciones_propias(${t} "" sin_propias)
      suite_enlaza_qt(${t} qt)
      if(sin_propias AND NOT qt)
        list(APPEND bibliotecas ${t})
      endif()
    endif()
  endforeach()
  suite_cabecera_comun(suite_cabeceras_bibliotecas "${SUITE_CABECERAS_BIBLIOTECAS}"
                       "${bibliotecas}")
  suite_cabecera_comun(suite_cabeceras_pruebas "${SUITE_CABECERAS_PRUEBAS}" "${ejecutables}")
  if(suite_cabeceras_pruebas_creado)
    target_link_libraries(suite_cabeceras_pruebas PRIVATE GTest::gtest)
    target_compile_options(suite_cabeceras_pruebas PRIVATE ${SUITE_OPCIONES_PRUEBAS})
  endif()
endfunction()
