// The benchmark's grid: project folder, loads on the bars and the finite-element input file.

#include "frame/bench/rejilla.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"

namespace rejilla {

namespace {

// A text file of the suite (Windows-1252, CR LF) with the given lines.
void escribe_lineas(const std::string& nombre, std::initializer_list<std::string_view> lineas) {
  TArchivoTexto f;
  crea_archivo(f, nombre);
  if (!f.abierto()) throw std::runtime_error("No se puede crear " + nombre);
  for (std::string_view l : lineas) f.escribe_linea(l);
  f.cierra();
}

void escribe_materiales(const std::string& carpeta) {
  escribe_lineas(carpeta + "HA-30.MAT",
                 {"**MATERIALES", "28576790.000", "3 0", "     0.000   0.000000",
                  "-20000.000  -0.002000", "-20000.000  -0.003500", "2 1", "     0.000   0.000000",
                  "     0.000   0.000001", "30000.000", "1.000", "1.500", "25.000"});
  escribe_lineas(carpeta + "B-500-S.MAT",
                 {"**MATERIALES", "200000000.000", "3 0", "     0.000   0.000000",
                  "-434782.609  -0.002174", "-434782.609  -0.010000", "3 0",
                  "     0.000   0.000000", "434782.609   0.002174", "434782.609   0.010000",
                  "500000.000 ", "1.000", "1.150", "78.500"});
}

// Concrete rectangles (y across, z up) with their bars.
void escribe_secciones(const std::string& carpeta) {
  // Column 0.40 x 0.40, four 20 mm bars at the corners.
  escribe_lineas(carpeta + "PILAR.SEC",
                 {"GOLT", "**SECCION", "PILAR", "GEN", "2 partes", "X 0.00", "4 contorno",
                  "-0.20 0.00", "-0.20 0.40", "0.20 0.40", "0.20 0.00", "0 0 Predeformaciones",
                  "HA-30", "P 0.020", "4 barras", "-0.15 0.05", "0.15 0.05", "0.15 0.35",
                  "-0.15 0.35", "0 0 Predeformaciones", "B-500-S"});
  // Beam 0.30 x 0.60, three 20 mm bars at the bottom and two 16 mm bars at the top.
  escribe_lineas(carpeta + "VIGA.SEC",
                 {"GOLT", "**SECCION", "VIGA", "GEN", "3 partes", "X 0.00", "4 contorno",
                  "-0.15 0.00", "-0.15 0.60", "0.15 0.60", "0.15 0.00", "0 0 Predeformaciones",
                  "HA-30", "P 0.020", "3 barras", "-0.10 0.05", "0.00 0.05", "0.10 0.05",
                  "0 0 Predeformaciones", "B-500-S", "P 0.016", "2 barras", "-0.10 0.55",
                  "0.10 0.55", "0 0 Predeformaciones", "B-500-S"});
}

// One bar line of the structure file.
std::string linea_barra(std::int64_t numero, double x1, double z1, double x2, double z2,
                        bool empotrada, const char* seccion) {
  std::string l = "B ";
  for (double v : {x1, 0.0, z1, x2, 0.0, z2}) l += formatea_fijo(v, 3) + " ";
  l += std::to_string(numero) + " ";
  l += empotrada ? "B B B B B B " : "F F F F F F ";
  l += "F F F F F F 1 ";
  l += seccion;
  return l;
}

// Bars of the grid in order, as (x1, z1, x2, z2, column?) handed to `f`.
template <class F>
void recorre_barras(const Rejilla& r, F&& f) {
  for (int s = 0; s + 1 < r.niveles; ++s) {
    for (int i = 0; i < r.columnas; ++i) f(i * Vano, s * Altura, i * Vano, (s + 1) * Altura, true);
    for (int i = 0; i + 1 < r.columnas; ++i)
      f(i * Vano, (s + 1) * Altura, (i + 1) * Vano, (s + 1) * Altura, false);
  }
}

// Width (across the frame) and depth of the rectangle of area a and in-plane inertia i.
void rectangulo(const PropiedadesBarra& p, double& ancho, double& canto) {
  canto = std::sqrt(12.0 * p.inercia_y / p.area);
  ancho = p.area / canto;
}

// A real as the input file takes it (enough digits to give back the same double).
std::string real_ccx(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

}  // namespace

Rejilla rejilla_de_nudos(std::int64_t nudos, int columnas) {
  Rejilla r;
  r.columnas = std::max(2, columnas);
  r.niveles = static_cast<int>(std::max<std::int64_t>(2, nudos / r.columnas));
  return r;
}

std::string nombre_rejilla(const Rejilla& r) {
  std::string nombre = "rejilla_" + std::to_string(r.nudos());
  if (r.columnas != ColumnasDefecto) nombre += "_" + std::to_string(r.columnas);
  return nombre;
}

void escribe_proyecto(const std::string& carpeta, const Rejilla& r) {
  for (const char* sub : {"DATOS", "SECCIONES", "MATERIALES", "CCX"})
    crea_ruta_carpetas(carpeta + sub);
  escribe_materiales(carpeta + "MATERIALES\\");
  escribe_secciones(carpeta + "SECCIONES\\");

  escribe_lineas(carpeta + "DATOS\\secciones.eDAT",
                 {linea_barra(1, 0, 0, 0, Altura, false, "PILAR"),
                  linea_barra(2, 0, Altura, Vano, Altura, false, "VIGA")});

  TArchivoTexto f;
  crea_archivo(f, carpeta + "DATOS\\" + nombre_rejilla(r) + ".eDAT");
  if (!f.abierto()) throw std::runtime_error("No se puede crear la rejilla");
  std::string bloque;
  std::int64_t numero = 0;
  recorre_barras(r, [&](double x1, double z1, double x2, double z2, bool pilar) {
    ++numero;
    bloque += linea_barra(numero, x1, z1, x2, z2, pilar && z1 == 0.0, pilar ? "PILAR" : "VIGA");
    bloque += "\r\n";
    if (bloque.size() > (1u << 20)) {
      f.escribe(bloque);
      bloque.clear();
    }
  });
  f.escribe(bloque);
  f.cierra();
}

void propiedades_secciones(const std::string& carpeta, PropiedadesBarra& pilar,
                           PropiedadesBarra& viga) {
  TEstructura e;
  e.LeeEstructura(carpeta + "DATOS\\secciones.eDAT", carpeta);
  if (e.NumBarras != 2) throw std::runtime_error("No se ha leído la estructura de las secciones");
  for (int k = 0; k < 2; ++k) {
    const TBarra& b = e.Barras[k];
    PropiedadesBarra& p = k == 0 ? pilar : viga;
    p = {b.Area[0], b.InerciaY[0], b.InerciaZ[0], b.E, b.G};
  }
}

std::int64_t aplica_cargas(TEstructura& e) {
  std::int64_t cargas = 0;
  for (std::int32_t k = 0; k < e.NumBarras; ++k) {
    TBarra& b = e.Barras[k];
    TCargaP p;
    if (b.NudoI.Z == b.NudoF.Z) {  // a beam: uniform load along local z (downwards)
      p.Qz1 = p.Qz2 = CargaViga;
      p.PosicionInicial = 0.0;
      p.LongitudCargada = b.Longitud;
    } else if (b.NudoI.X == 0.0 && b.NudoF.Z > b.NudoI.Z) {
      // First column: a force at its top along local z, which is -X for a bar going up.
      p.Qz1 = p.Qz2 = FuerzaPlanta;
      p.PosicionInicial = b.Longitud;
      p.LongitudCargada = 0.0;
    } else {
      continue;
    }
    b.Cargas.push_back(p);
    b.NumCargas = b.Cargas.longitud();
    ++cargas;
  }
  return cargas;
}

void escribe_entrada_ccx(const std::string& ruta_host, const Rejilla& r,
                         const PropiedadesBarra& pilar, const PropiedadesBarra& viga,
                         int elementos) {
  elementos = std::max(1, elementos);
  std::FILE* f = std::fopen(ruta_host.c_str(), "wb");
  if (f == nullptr) throw std::runtime_error("No se puede crear " + ruta_host);
  auto nodo = [&](double x, double z) {
    return static_cast<std::int64_t>(std::lround(z / Altura)) * r.columnas +
           std::lround(x / Vano) + 1;
  };
  double ancho[2], canto[2];  // column, beam
  rectangulo(pilar, ancho[0], canto[0]);
  rectangulo(viga, ancho[1], canto[1]);

  std::string nudos = "*NODE, NSET=NALL\n";
  for (int s = 0; s < r.niveles; ++s)
    for (int i = 0; i < r.columnas; ++i)
      nudos += std::to_string(static_cast<std::int64_t>(s) * r.columnas + i + 1) + ", " +
               real_ccx(i * Vano) + ", 0, " + real_ccx(s * Altura) + "\n";
  std::string pilares = "*ELEMENT, TYPE=B31, ELSET=PILARES\n";
  std::string vigas = "*ELEMENT, TYPE=B31, ELSET=VIGAS\n";
  std::string cargas = "*DLOAD\n";
  std::string fuerzas = "*CLOAD\n";
  std::int64_t elemento = 0;
  std::int64_t siguiente_nudo = r.nudos() + 1;  // inner nodes of the bars, after the grid's
  recorre_barras(r, [&](double x1, double z1, double x2, double z2, bool es_pilar) {
    std::int64_t anterior = nodo(x1, z1);
    for (int k = 1; k <= elementos; ++k) {
      std::int64_t actual = nodo(x2, z2);
      if (k < elementos) {
        actual = siguiente_nudo++;
        nudos += std::to_string(actual) + ", " + real_ccx(x1 + (x2 - x1) * k / elementos) +
                 ", 0, " + real_ccx(z1 + (z2 - z1) * k / elementos) + "\n";
      }
      ++elemento;
      (es_pilar ? pilares : vigas) += std::to_string(elemento) + ", " + std::to_string(anterior) +
                                      ", " + std::to_string(actual) + "\n";
      // A beam's load is a pressure on the face of its section normal to the second direction
      // (+Z for a beam along +X): the load per metre over the section's width, against +Z.
      if (!es_pilar)
        cargas += std::to_string(elemento) + ", P2, " + real_ccx(-CargaViga / ancho[1]) + "\n";
      anterior = actual;
    }
    if (es_pilar && x1 == 0.0)
      fuerzas += std::to_string(nodo(x2, z2)) + ", 1, " + real_ccx(FuerzaPlanta) + "\n";
  });
  std::string t = "*HEADING\nRejilla plana de " + std::to_string(r.nudos()) + " nudos\n";
  t += nudos + pilares + vigas;
  t += "*NSET, NSET=NBASE, GENERATE\n1, " + std::to_string(r.columnas) + ", 1\n";
  const struct {
    const char* elset;
    const char* material;
    const PropiedadesBarra* p;
    int k;
  } secciones[2] = {{"PILARES", "HPILAR", &pilar, 0}, {"VIGAS", "HVIGA", &viga, 1}};
  for (const auto& s : secciones) {
    // G = E / 2.6 in the suite: Poisson's ratio 0.3.
    t += std::string("*MATERIAL, NAME=") + s.material + "\n*ELASTIC\n" + real_ccx(s.p->e) +
         ", 0.3\n";
    // First direction across the frame (global Y): the frame bends about it.
    t += std::string("*BEAM SECTION, ELSET=") + s.elset + ", MATERIAL=" + s.material +
         ", SECTION=RECT\n" + real_ccx(ancho[s.k]) + ", " + real_ccx(canto[s.k]) + "\n0, 1, 0\n";
  }
  t += "*BOUNDARY\nNBASE, 1, 6\n";
  t += "*STEP\n*STATIC\n";
  t += fuerzas + cargas;
  t += "*NODE PRINT, NSET=NALL\nU\n";
  t += "*END STEP\n";
  const bool ok = std::fwrite(t.data(), 1, t.size(), f) == t.size();
  if (std::fclose(f) != 0 || !ok) throw std::runtime_error("No se puede escribir " + ruta_host);
}

}  // namespace rejilla
