#pragma once
// The outline points of a pier element and the opening of a polygonal section file, shared by the
// intermediate record files (archivos_pilas.hpp) and the element helpers (elementos_pilas.hpp).
// Points are 1-based tables of at most 100.

#include <cstdint>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"

constexpr int kMaxPuntosContorno = 100;

// One point of an element outline.
struct Reg_Punto3d {
  std::uint8_t visible = 0;  // 1 visible, 0 hidden
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  bool operator==(const Reg_Punto3d&) const = default;
};
using PuntosContornoPilas = TablaFija<Reg_Punto3d, 1, kMaxPuntosContorno>;

// Opens CarpetaProyecto + "\secciones\" + nombre + ".sec" for reading; false after the warning
// box "Archivo NO encontrado :" + nombre + ".sec" (the file stays closed).
bool abre_archivo_sec(TArchivoTexto& f, const std::string& nombre);
void cierra_archivo_sec(TArchivoTexto& f);
