// The example drivers of result viewers, calibration and reports (data/README.md, "Examples").
//
// The viewers started alone have no job open: their menus read the files of the current folder
// (the example's) named by their suffix alone, and the setting-out windows take the example's file
// through "Abrir Archivo". Each driver checks one value of what the window shows against the hand
// calculation written beside it.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "desktop/tests/ayuda_ejemplos.hpp"
#include "report/ventanas/calibracion.hpp"
#include "report/ventanas/gestor_memorias.hpp"
#include "report/ventanas/visores_resultados.hpp"
#include "ui/servicios.hpp"

namespace {

namespace fs = std::filesystem;
using prueba::anota_lo_visto;
using prueba::RecorridoEjemplo;
using prueba::responde_con_archivo;

// Presses the viewer's item of that submenu path and caption.
void pulsa_elemento_visor_res(report::VisorResultados& v, std::string_view menu,
                              std::string_view elemento) {
  for (std::size_t i = 0; i < v.filas().size(); ++i)
    if (v.filas()[i].menu == menu && v.filas()[i].elemento == elemento)
      return v.elemento(i)->Click();
  throw std::runtime_error(v.Caption + " no tiene el elemento " + std::string(elemento));
}

// The field `campo` (from 0, split at blanks) of the first line the window shows that begins with
// `inicio`.
double campo_linea_res(const std::vector<std::string>& lineas, const std::string& inicio,
                       int campo) {
  for (const std::string& l : lineas) {
    if (l.rfind(inicio, 0) != 0) continue;
    std::istringstream s(l);
    std::string t;
    for (int i = 0; i <= campo; ++i)
      if (!(s >> t)) break;
    try {
      return std::stod(t);
    } catch (const std::exception&) {
      break;
    }
  }
  throw std::runtime_error("la ventana no muestra un número en la línea \"" + inicio + "\"");
}

// The value shown, within half a unit of its last decimal, is the hand calculation's.
void comprueba_valor_res(const std::string& que, double visto, double calculado, double paso) {
  prueba::exige_a_mano(que, visto, calculado, paso / 2 + 1e-9);
}

}  // namespace

const prueba::TablaConductores& prueba::conductores_resultados() {
  static const TablaConductores tabla = {
      // The program's listing against the validated one (2 %, factor 1), the one difference
      // answered "Yes". Hand check: simply supported beam, L = 8 m, q = 30 kN/m, at x = 2 m
      // M = q x (L - x) / 2 = 30 * 2 * 6 / 2 = 180.0 kNm; the program's 186.5 differs by
      // 6.5 / 186.5 = 3.5 % (> 2 %: component 4 is reported); at x = 6 m its 181.2 differs by
      // 1.2 / 181.2 = 0.66 % (not reported).
      {"calibrar",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<report::TCalibrarForm&>(w);
         responde_con_archivo(r.carpeta / "Programa.ESF");
         v.Button1->Click();
         responde_con_archivo(r.carpeta / "Validado.ESF");
         v.Button2->Click();
         ui::servicios_registrados().respuestas.push_back(ui::mrYes);
         v.Button3->Click();
         anota_lo_visto(r);
         // Both boxes stop at the line of the difference: section 2.
         comprueba_valor_res("M validado en x = 2 m",
                             campo_linea_res(v.Memo2->Lines.lineas(), "2 ", 3),
                             30.0 * 2 * (8 - 2) / 2, 0.01);
         comprueba_valor_res("M del programa en x = 2 m",
                             campo_linea_res(v.Memo1->Lines.lineas(), "2 ", 3), 186.5, 0.01);
       }},
      // The picture from the program folder, then "zoom". The window shows nothing but its caption
      // and the picture: its caption is what the user reads. Hand check: the red point of the
      // picture, at (500.6, 234.0) on axes of 6.3 px (x from 110) and 4.2 px (y from 510) a unit,
      // is validated 62.00 against program 65.71, (65.71 - 62.00) / 65.71 = 5.65 % (> 2 %), the
      // last row of the example's table.
      {"validacion",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<report::TQVpValidacion&>(w);
         if (v.Image1->Picture.Empty())
           throw std::runtime_error("la ventana no muestra " + report::archivo_imagen_validacion());
         v.zoom1->Click();
         r.vistos.push_back(v.Caption);
         // The one point out of tolerance is where the table puts it.
         std::ifstream imagen(ruta_host(report::archivo_imagen_validacion()));
         const std::string svg{std::istreambuf_iterator<char>(imagen), {}};
         if (svg.find(R"(<circle cx="500.6" cy="234.0" r="6" fill="#c62828")") == std::string::npos)
           throw std::runtime_error("la imagen no tiene el punto fuera de tolerancia de la tabla");
         std::ifstream tabla_puntos(r.carpeta / "Validacion.txt");
         std::vector<std::string> lineas;
         for (std::string l; std::getline(tabla_puntos, l);) lineas.push_back(l);
         comprueba_valor_res("validado del punto 25", campo_linea_res(lineas, "25 ", 1),
                             (500.6 - 110) / 6.3, 0.01);
         comprueba_valor_res("programa del punto 25", campo_linea_res(lineas, "25 ", 2),
                             (510 - 234.0) / 4.2, 0.01);
         comprueba_valor_res(
             "diferencia del punto 25", campo_linea_res(lineas, "25 ", 3),
             100 * ((510 - 234.0) / 4.2 - (500.6 - 110) / 6.3) / ((510 - 234.0) / 4.2), 0.01);
       }},
      // The pier's forces, then its displacements. Hand check: a 10 m cantilever shaft with
      // H = 85 kN at its head: M at the base = 85 * 10 = 850.0 kNm; head displacement
      // H h^3 / (3 E I) = 85 * 1000 / (3 * 3e7 * pi 1.5^4 / 64) = 3.80 mm.
      {"resultados",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<report::TResultadosRUdC&>(w);
         pulsa_elemento_visor_res(v, "Resultados ELS", "Esfuerzos KM2");
         comprueba_valor_res("M en la base", campo_linea_res(v.lineas(), "Base", 4), 85.0 * 10,
                             0.1);
         pulsa_elemento_visor_res(v, "Resultados ELS", "Desplazamientos");
         const double ei = 3e7 * std::numbers::pi * std::pow(1.5, 4) / 64;
         comprueba_valor_res("desplazamiento en cabeza", campo_linea_res(v.lineas(), "Cabeza", 2),
                             85.0 * 1000 / (3 * ei) * 1000, 0.01);
         anota_lo_visto(r);
       }},
      // The deck at time zero, then its ultimate forces. Hand check: a 15 m simply supported
      // slab, g = 22.5 and q = 4.0 kN/m2: Md = (1.35 * 22.5 + 1.5 * 4.0) * 15^2 / 8 = 36.375 *
      // 28.125 = 1023.05 kNm/m at midspan.
      {"resultados-num",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<report::TResultadpsNumRUd2F&>(w);
         pulsa_elemento_visor_res(v, "ELS", "ELS a tiempo cero");
         pulsa_elemento_visor_res(v, "ELU", "Tablero (R.TAB)");
         comprueba_valor_res("Md en centro de vano", campo_linea_res(v.lineas(), "L/2", 3),
                             (1.35 * 22.5 + 1.5 * 4.0) * 15 * 15 / 8, 0.01);
         anota_lo_visto(r);
       }},
      // The footing's depth check, then its bearing pressures. Hand check: a 4.00 x 5.00 m
      // footing, N = 3641.8 + 4 * 5 * 1.5 * 25 = 4391.8 kN, M = 850 + 85 * 1.5 = 977.5 kNm:
      // N / A + M / W = 4391.8 / 20 + 977.5 / (4 * 5^2 / 6) = 219.59 + 58.65 = 278.24 kPa.
      {"zuzi",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<report::TResRUdC&>(w);
         pulsa_elemento_visor_res(v, "", "Compr. Canto Zap");
         pulsa_elemento_visor_res(v, "Compr. Tensiones", "TEN (Servicio)");
         comprueba_valor_res("tensión máxima", campo_linea_res(v.lineas(), "Tension maxima", 2),
                             4391.8 / 20 + 977.5 / (4.0 * 25 / 6), 0.01);
         anota_lo_visto(r);
       }},
      // The beams' setting-out opened through "Abrir Archivo". Hand check: supports skewed 20
      // degrees, beam 3 at +2.600 m from the axis: its end on abutment E-1 is at chainage
      // 100 + 2.6 tan 20 = 100.946.
      {"replanteo-vigas",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<report::TResultadosDEz0Vigas&>(w);
         responde_con_archivo(r.archivo);
         pulsa_elemento_visor_res(v, "", "Abrir Archivo");
         comprueba_valor_res("PK de la viga 3 en E-1", campo_linea_res(v.lineas(), "3     E-1", 3),
                             100 + 2.6 * std::tan(20 * std::numbers::pi / 180), 0.001);
         anota_lo_visto(r);
       }},
      // The clearance under the slab opened through "Abrir Archivo". Hand check: at the lower
      // road's right edge, chainage 19.5 of the deck: soffit 108.000 + 0.01 * 19.5 - 0.90 =
      // 107.295, road 101.750, clearance 5.545 m.
      {"puente-losa",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<report::TResultadosDEz0&>(w);
         responde_con_archivo(r.archivo);
         pulsa_elemento_visor_res(v, "", "Abrir Archivo");
         comprueba_valor_res("gálibo en el borde derecho",
                             campo_linea_res(v.lineas(), "Borde derecho", 6),
                             108.0 + 0.01 * 19.5 - 0.90 - 101.75, 0.001);
         anota_lo_visto(r);
       }},
      // The report's index read from the job's configuration. Hand check: 4 chapters, 6
      // sections and 4 files: 14 lines.
      {"memorias",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<report::TGestorDeMemorias&>(w);
         v.LeerArchivo1->Click();
         anota_lo_visto(r);
         // The titles come in the system's code page: the first one keeps its accent.
         if (v.Memo1->Lines.Count() > 0 && v.Memo1->Lines[0] != ". Introducción")
           throw std::runtime_error("el índice empieza por " + v.Memo1->Lines[0]);
         if (v.Memo1->Lines.Count() != 4 + 6 + 4)
           throw std::runtime_error("el índice tiene " + std::to_string(v.Memo1->Lines.Count()) +
                                    " líneas");
       }},
  };
  return tabla;
}
