// The example drivers of the drawing suite's tools (data/README.md, "Examples"): the XY plot of a
// listing, the section and surface drawings and the CDL translator, each opened as `golt <name>`
// and given its data through its dialogs and fields. Each driver checks one value of the drawing
// it writes against a hand calculation, read back from the DXF's group codes.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/ruta.hpp"
#include "desktop/tests/ayuda_ejemplos.hpp"
#include "drawings/shell/ventanas/dibujo_xy_ventana.hpp"
#include "drawings/shell/ventanas/seccion_superficie_ventana.hpp"
#include "drawings/shell/ventanas/traductor_cdl_ventana.hpp"
#include "ui/servicios.hpp"

namespace {

namespace fs = std::filesystem;

// One entity of a DXF file: its type and its groups (code, value), in order.
struct EntidadEjemplo {
  std::string tipo;
  std::vector<std::pair<int, std::string>> grupos;

  std::vector<double> reales(int codigo) const {
    std::vector<double> r;
    for (const auto& [c, v] : grupos)
      if (c == codigo) r.push_back(std::stod(v));
    return r;
  }
};

std::string sin_blancos_dibujo(std::string t) {
  t.erase(0, t.find_first_not_of(" \t\r"));
  t.erase(t.find_last_not_of(" \t\r") + 1);
  return t;
}

// The entities of the ENTITIES section, read pair by pair (a code line, then its value).
std::vector<EntidadEjemplo> entidades_dxf_ejemplo(const fs::path& dxf) {
  std::ifstream f(dxf, std::ios::binary);
  if (!f) throw std::runtime_error("no se puede leer " + dxf.string());
  std::vector<EntidadEjemplo> r;
  bool en_entidades = false;
  std::string codigo, valor;
  while (std::getline(f, codigo) && std::getline(f, valor)) {
    const int c = std::stoi(sin_blancos_dibujo(codigo));
    valor = sin_blancos_dibujo(valor);
    if (c == 2 && valor == "ENTITIES") en_entidades = true;
    if (c == 0 && valor == "ENDSEC") en_entidades = false;
    if (!en_entidades) continue;
    if (c == 0)
      r.push_back({valor, {}});
    else if (!r.empty())
      r.back().grupos.emplace_back(c, valor);
  }
  return r;
}

}  // namespace

const prueba::TablaConductores& prueba::conductores_dibujo() {
  static const TablaConductores tabla = {
      // The deflection listing opened from the menu, its header and columns typed, plotted in the
      // chart and then as a drawing. Hand check: a simply supported beam of 25 m under
      // q = 20 kN/m with EI = 2,034,505 kN·m² sags at mid-span 5qL⁴/(384EI) = 0.0500 m; the
      // drawing is one line a pair of the 11 listed points, its lowest vertex (12.5, -0.0500).
      {"dibujaxy",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<TQVpDibujaXYF&>(w);
         responde_con_archivo(r.archivo);
         v.AbreArchivo1->Click();
         v.Edit1->Text = "** FLECHAS **";
         v.Edit2->Text = "ColumnaX=2";
         v.Edit3->Text = "ColumnaY=3";
         v.Button2->Click();
         if (v.Chart1->Series(0)->Count() != 11)
           throw std::runtime_error("el gráfico no tiene los 11 puntos del listado");
         v.Button1->Click();
         anota_lo_visto(r);
         std::vector<double> x, y;
         int lineas = 0;
         for (const EntidadEjemplo& e : entidades_dxf_ejemplo(r.carpeta / "dibujaXY2.dxf")) {
           if (e.tipo != "LINE") continue;
           ++lineas;
           for (int c : {10, 11}) {
             const auto xs = e.reales(c), ys = e.reales(c + 10);
             x.insert(x.end(), xs.begin(), xs.end());
             y.insert(y.end(), ys.begin(), ys.end());
           }
         }
         if (lineas != 10) throw std::runtime_error("el dibujo no tiene 10 líneas");
         const auto minimo = std::min_element(y.begin(), y.end());
         exige_a_mano("flecha máxima del dibujo", *minimo, -0.0500, 5e-5);
         exige_a_mano("abscisa de la flecha máxima", x[minimo - y.begin()], 12.5, 1e-6);
       }},
      // The section file chosen with "EJECUTAR": its drawing beside it. Hand check: the outline
      // of the 0.40 × 0.60 m beam encloses 0.24 m² (shoelace over the polyline's vertices), with
      // three bars of Ø20 (circles of radius 0.010 m).
      {"verseccion",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<TVerSeccion&>(w);
         responde_con_archivo(r.carpeta / "Secciones" / "riostra.sec");
         v.BitBtn1->Click();
         anota_lo_visto(r);
         std::vector<double> y, z;
         int circulos = 0;
         for (const EntidadEjemplo& e :
              entidades_dxf_ejemplo(r.carpeta / "Secciones" / "riostra.dxf")) {
           if (e.tipo == "VERTEX") {
             for (double a : e.reales(10)) y.push_back(a);
             for (double a : e.reales(20)) z.push_back(a);
           }
           if (e.tipo == "CIRCLE") {
             ++circulos;
             exige_a_mano("radio de una barra", e.reales(40).at(0), 0.010, 1e-6);
           }
         }
         double area = 0;
         for (std::size_t i = 0; i + 1 < y.size(); ++i) area += y[i] * z[i + 1] - y[i + 1] * z[i];
         exige_a_mano("área del contorno", std::abs(area) / 2, 0.24, 1e-6);
         if (circulos != 3) throw std::runtime_error("el dibujo no tiene las 3 barras");
       }},
      // The values of the example typed into the list, then "Go" with the default folder and
      // name. Hand check: every section is a circular arc through (0, 0) and (4, 0) whose radius
      // goes from 5 m at x = 0 to 10 m at x = 6 m; its rise is R - sqrt(R² - 2²): 0.4174 m at
      // the first section and 0.2020 m at the last.
      {"superficie",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<TSupCurvVar&>(w);
         std::ifstream valores(r.carpeta / "valores.txt");
         int fila = 0;
         for (std::string l; std::getline(valores, l);) {
           l = sin_blancos_dibujo(l);
           const std::size_t igual = l.find('=');
           if (igual == std::string::npos) continue;
           ++fila;
           if (v.ValueListEditor1->Cells(0, fila) != l.substr(0, igual))
             throw std::runtime_error("valores.txt no sigue la lista: " + l);
           v.ValueListEditor1->SetCell(1, fila, l.substr(igual + 1));
         }
         if (fila != 10) throw std::runtime_error("valores.txt no tiene los diez valores");
         v.BitBtn1->Click();
         anota_lo_visto(r);
         double primera = -1e9, ultima = -1e9;
         for (const EntidadEjemplo& e :
              entidades_dxf_ejemplo(r.carpeta / "RUdEXEDir" / "SupCurv.DXF")) {
           if (e.tipo != "VERTEX") continue;
           const auto xs = e.reales(10), zs = e.reales(30);
           if (xs.empty() || zs.empty()) continue;
           if (std::abs(xs[0]) < 1e-9) primera = std::max(primera, zs[0]);
           if (std::abs(xs[0] - 6.0) < 1e-9) ultima = std::max(ultima, zs[0]);
         }
         exige_a_mano("flecha de la primera sección", primera, 5.0 - std::sqrt(21.0), 1e-4);
         exige_a_mano("flecha de la última sección", ultima, 10.0 - std::sqrt(96.0), 1e-4);
       }},
      // Both scripts chosen at once and translated. Hand check: each script's LINE commands
      // (counted in the script) are the drawing's LINE entities, and the first one keeps its
      // end points.
      {"traductor",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<TCDLToDXFForm1&>(w);
         const std::vector<std::string> guiones = {"PILASP1.cdl", "PILASP2.cdl"};
         std::vector<std::string> seleccion;
         for (const std::string& g : guiones) seleccion.push_back(ruta_sistema(r.carpeta / g));
         ui::servicios_registrados().selecciones.push_back(seleccion);
         v.BitBtn1->Click();
         v.Button1->Click();
         anota_lo_visto(r);
         for (const std::string& g : guiones) {
           std::ifstream guion(r.carpeta / g);
           int lineas = 0;
           std::vector<double> primera;
           for (std::string l; std::getline(guion, l);) {
             if (l.rfind("LINE ", 0) != 0) continue;
             if (++lineas > 1) continue;
             std::istringstream campos(l.substr(5));
             for (std::string c; std::getline(campos, c, ',') && primera.size() < 5;)
               primera.push_back(std::stod(c));
           }
           const fs::path dxf = r.carpeta / (fs::path(g).stem().string() + ".dxf");
           int en_dibujo = 0;
           for (const EntidadEjemplo& e : entidades_dxf_ejemplo(dxf)) {
             if (e.tipo != "LINE") continue;
             if (++en_dibujo > 1) continue;
             exige_a_mano(g + ": x inicial", e.reales(10).at(0), primera.at(0), 1e-9);
             exige_a_mano(g + ": y inicial", e.reales(20).at(0), primera.at(1), 1e-9);
             exige_a_mano(g + ": x final", e.reales(11).at(0), primera.at(3), 1e-9);
             exige_a_mano(g + ": y final", e.reales(21).at(0), primera.at(4), 1e-9);
           }
           if (lineas == 0 || en_dibujo != lineas)
             throw std::runtime_error(g + ": " + std::to_string(en_dibujo) + " líneas de " +
                                      std::to_string(lineas));
         }
       }},
  };
  return tabla;
}
