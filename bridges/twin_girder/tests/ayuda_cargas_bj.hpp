#pragma once
// Shared fixture of the load-case step's tests: the model fixture's job with the blocks the load
// step reads on top ("**CARGAS", "**CARRO_TIPO", maximum speed, support settlement, pavement
// thickness), and helpers that run steps 1, 2 (ejecuta_modelo) and 3, or step 1 with a bar listing
// written by hand.
//
// Loads of every span: uniform live load 0.4 t/m2, no point load, one vehicle at eccentricity
// 3.0 (second eccentricity 0), 0.5 m without live load on each side; distributed dead load
// 0.25 t/m2, line loads 0.8 t at -5.5 and 5.5 m, none third; temperatures 15 (concrete) and 20
// (steel); wind 200 on the deck, 100 and 150 on the piers, parapets 1.0 and 0.5 m, vertical wind
// 50; braking 30 t. One vehicle "TCarro" of four 15 t axles 1.5 m apart, wheels 2.0 m apart.
// Speed 80 km/h, settlement 0.01 m, pavement 8 cm.

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "bridges/twin_girder/hipotesis_bj.hpp"
#include "bridges/twin_girder/paso_secciones_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_modelo_bj.hpp"

// The load blocks of a job of `vanos` spans.
inline std::vector<std::string> bloques_cargas_bj(int vanos) {
  std::vector<std::string> l = {"**CARGAS", "0.4", "0"};
  for (int i = 1; i <= vanos; ++i) l.push_back("1 3.0 0 0.5 0.5");
  for (int i = 1; i <= vanos; ++i) l.push_back("0.25 0.8 -5.5 0.8 5.5 0 0");
  l.insert(l.end(), {"15 20", "200 100 150 1.0 0.5 50", "30"});
  l.insert(l.end(), {"**CARRO_TIPO", "4 TCarro", "15 15 15 15", "1.5 1.5 1.5", "2.0", "",
                     "**VELOCIDAD_MAXIMA_KM/H", "80", "**DESCENSO_DE_APOYOS", "0.01",
                     "**ESPESOR_PAVIMENTO", "8"});
  return l;
}

class PruebaCargasBJ : public PruebaModeloBJ {
 protected:
  void SetUp() override {
    PruebaModeloBJ::SetUp();
    anade_bloques_cargas(1);
  }

  // The two-span job of the model fixture with the loads of both spans.
  void dos_vanos_cargas() {
    dos_vanos();
    quita_bloques_cargas();
    anade_bloques_cargas(2);
  }

  // Appends the load blocks for `vanos` spans (a test of more spans removes the first ones with
  // quita_bloques_cargas).
  void anade_bloques_cargas(int vanos) {
    const std::vector<std::string> l = bloques_cargas_bj(vanos);
    lineas_obra_.insert(lineas_obra_.end(), l.begin(), l.end());
  }
  void quita_bloques_cargas() {
    std::size_t i = 0;
    while (i < lineas_obra_.size() && lineas_obra_[i] != "**CARGAS") ++i;
    std::size_t fin = i;
    while (fin < lineas_obra_.size() && lineas_obra_[fin] != "**ESPESOR_PAVIMENTO") ++fin;
    if (fin < lineas_obra_.size())
      lineas_obra_.erase(lineas_obra_.begin() + i, lineas_obra_.begin() + fin + 2);
  }

  // Replaces the lines after the header `cab` up to the next header ("**..." or "[...") by
  // `nuevas`.
  void sustituye_bloque(const std::string& cab, const std::vector<std::string>& nuevas) {
    std::size_t i = 0;
    while (i < lineas_obra_.size() && lineas_obra_[i] != cab) ++i;
    ASSERT_LT(i, lineas_obra_.size()) << cab;
    std::size_t fin = i + 1;
    while (fin < lineas_obra_.size() && !lineas_obra_[fin].starts_with("**") &&
           !lineas_obra_[fin].starts_with("["))
      ++fin;
    lineas_obra_.erase(lineas_obra_.begin() + i + 1, lineas_obra_.begin() + fin);
    lineas_obra_.insert(lineas_obra_.begin() + i + 1, nuevas.begin(), nuevas.end());
  }

  // Step 1: the section tables.
  void ejecuta_paso_secciones() {
    std::string estado;
    preproceso_secciones_bj(estado);
  }

  // A bar listing ".CBA" written by hand for a deck of `vigas` girders, `n` stretches, `perfiles`
  // diaphragm profiles and `vanos` spans of `fustes` shafts per pier, with every label the load
  // step asks for but those in `omitidas`. Bar b of a girder runs along X from 10 (b - 1) to 10 b
  // at Y = 3 (g - 1); transverse bars at X = 10 (s - 1) from Y = 3 (g - 2) to 3 (g - 1); level 99.
  void escribe_listado_barras_prueba(int vigas, int n, int perfiles, int vanos = 1, int fustes = 0,
                                     const std::set<int>& omitidas = {}) {
    std::string t =
        "Listado de barras\r\n\r\n[LISTADO DE BARRAS]\r\n Etiqueta  Barra  Xi  Yi  Zi  "
        "Xf  Yf  Zf\r\n\r\n";
    int orden = 0;
    const auto fila = [&](int etiqueta, double x1, double y1, double x2, double y2) {
      ++orden;
      if (omitidas.count(etiqueta) != 0) return;
      char b[200];
      std::snprintf(b, sizeof b, "%d %d %.3f %.3f %.3f %.3f %.3f %.3f\r\n", etiqueta, orden, x1, y1,
                    99.0, x2, y2, 99.0);
      t += b;
    };
    for (int g = 1; g <= vigas; ++g)
      for (int b = 1; b <= n; ++b)
        fila(100000 + 1000 * g + b, 10.0 * (b - 1), 3.0 * (g - 1), 10.0 * b, 3.0 * (g - 1));
    for (int g = 1; g <= vigas + 1; ++g)
      for (int s = 1; s <= n + 1; ++s)
        fila(200000 + 1000 * g + s, 10.0 * (s - 1), 3.0 * (g - 2), 10.0 * (s - 1), 3.0 * (g - 1));
    for (int l = 1; l <= perfiles; ++l)
      for (int g = 2; g <= vigas; ++g)
        for (int s = 1; s <= n + 1; ++s)
          fila((l + 2) * 100000 + 1000 * g + s, 10.0 * (s - 1), 3.0 * (g - 2), 10.0 * (s - 1),
               3.0 * (g - 1));
    for (int g = 2; g <= vigas; ++g)
      for (int s = 1; s <= n + 1; ++s)
        fila(500000 + 1000 * g + s, 10.0 * (s - 1), 3.0 * (g - 2), 10.0 * (s - 1), 3.0 * (g - 1));
    for (int g = 1; g <= vigas; ++g)
      for (int s : {1, n + 1})
        fila(600000 + 1000 * g + s, 10.0 * (s - 1), 3.0 * (g - 1), 10.0 * (s - 1), 3.0 * (g - 1));
    for (int j = 1; j <= vanos - 1; ++j)
      for (int k = 1; k <= fustes; ++k)
        fila(10000 + 100 * j + k, 10.0 * j * n / vanos, 3.0 * k, 10.0 * j * n / vanos, 3.0 * k);
    escribe_bytes("obra.CBA", t);
  }

  // Step 3 on the files of the folder.
  void ejecuta_paso_cargas() {
    std::string estado;
    preproceso_hipotesis_bj(estado);
  }

  // Lines of a file of the frame program's input folder.
  std::vector<std::string> lineas_inp(const std::string& nombre) const {
    return lineas("k4/obra.K4P/INP/" + nombre);
  }
  // Lines of the load file of case `caso`.
  std::vector<std::string> lineas_caso(const std::string& caso) const {
    return lineas_inp("KMB_" + caso + "_Recovery.LIN");
  }
  bool existe_caso(const std::string& caso) const {
    return std::filesystem::exists(host("k4/obra.K4P/INP/KMB_" + caso + "_Recovery.LIN"));
  }
};
