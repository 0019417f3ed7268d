#pragma once
// Small deck models and results tables for the tests of the drawing frames (and their benchmark):
// bars given by their ends, section name, kind, span and group; results tables with the fields of
// the window's hypothesis and envelope tables, numbers as fixed-point texts.

#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "frame/estructura.hpp"
#include "section/seccion.hpp"
#include "ui/dataset.hpp"

namespace prueba_marcos {

struct BarraPrueba {
  double xi, yi, zi, xf, yf, zf;
  std::string seccion;  // file name of the bar's sections ("Viga1", "RIG", "Rect40")
  std::string tipo;     // "Viga", "Rig", "Losa"
  int vano;
  std::string grupo;
};

// The model of the bars, nodes numbered.
inline void crea_modelo(TEstructura& e, const std::vector<BarraPrueba>& barras) {
  e.LiberaModelo();
  e.Barras.clear();
  TSeccion seccion;
  for (const BarraPrueba& p : barras) {
    TBarra b;
    b.Inicializa(false);
    b.NudoI.X = p.xi;
    b.NudoI.Y = p.yi;
    b.NudoI.Z = p.zi;
    b.NudoF.X = p.xf;
    b.NudoF.Y = p.yf;
    b.NudoF.Z = p.zf;
    seccion.nombre_archivo = p.seccion;
    b.Secciones.assign(3, seccion);
    b.NumSecciones = 3;
    b.Grupo = p.grupo;
    b.CalculaGeometria();
    e.Barras.push_back(std::move(b));
  }
  e.NumBarras = static_cast<std::int32_t>(barras.size());
  e.NumeraNudos();
}

// The fields of the results tables: "Valor" only for an envelope.
inline void define_resultados(ui::DataSet& t, bool envolvente) {
  t.FieldDefs.Clear();
  t.FieldDefs.Add("Barra", ui::TipoCampo::ftInteger);
  t.FieldDefs.Add("Seccion", ui::TipoCampo::ftString, 20);
  if (envolvente) t.FieldDefs.Add("Valor", ui::TipoCampo::ftString, 20);
  for (const char* f : {"N_kN", "Vy_kN", "Vz_kN", "Mx_kNm", "My_kNm", "Mz_kNm", "Nombre_Sec", "X_m",
                        "Y_m", "Z_m", "TipoBarra"})
    t.FieldDefs.Add(f, ui::TipoCampo::ftString, 20);
  t.FieldDefs.Add("Vano", ui::TipoCampo::ftInteger);
  t.FieldDefs.Add("NumViga", ui::TipoCampo::ftString, 20);
  t.FieldDefs.Add("Grupo", ui::TipoCampo::ftString, 20);
  t.CreateDataSet();
}

// Two sections a bar (its ends), each once, or twice ("Max" then "Min") for an envelope. The six
// forces of bar b (from 1) at end s (1 or 2) are 10·b + s, negated on the "Min" rows.
inline void llena_resultados(ui::DataSet& t, const std::vector<BarraPrueba>& barras,
                             bool envolvente) {
  t.DisableControls();
  for (std::size_t i = 0; i < barras.size(); ++i) {
    const BarraPrueba& p = barras[i];
    const int b = static_cast<int>(i) + 1;
    for (int s = 1; s <= 2; ++s) {
      for (int v = 0; v < (envolvente ? 2 : 1); ++v) {
        const double valor = (v == 0 ? 1 : -1) * (10.0 * b + s);
        t.Append();
        t.FieldByName("Barra").SetAsInteger(b);
        t.FieldByName("Seccion").SetAsString(std::to_string(s));
        if (envolvente) t.FieldByName("Valor").SetAsString(v == 0 ? "Max" : "Min");
        for (const char* f : {"N_kN", "Vy_kN", "Vz_kN", "Mx_kNm", "My_kNm", "Mz_kNm"})
          t.FieldByName(f).SetAsString(formatea_fijo(valor, 3));
        t.FieldByName("Nombre_Sec").SetAsString(p.seccion);
        t.FieldByName("X_m").SetAsString(formatea_fijo(s == 1 ? p.xi : p.xf, 3));
        t.FieldByName("Y_m").SetAsString(formatea_fijo(s == 1 ? p.yi : p.yf, 3));
        t.FieldByName("Z_m").SetAsString(formatea_fijo(s == 1 ? p.zi : p.zf, 3));
        t.FieldByName("TipoBarra").SetAsString(p.tipo);
        t.FieldByName("Vano").SetAsInteger(p.vano);
        t.FieldByName("NumViga").SetAsString("1");
        t.FieldByName("Grupo").SetAsString(p.grupo);
        t.Post();
      }
    }
  }
  t.EnableControls();
  t.First();
}

// A deck of `vigas` beams along X, 2 m apart, of `tramos` 1 m bars each, in `vanos` equal spans.
inline std::vector<BarraPrueba> tablero(int vigas, int tramos, int vanos) {
  std::vector<BarraPrueba> barras;
  for (int v = 0; v < vigas; ++v)
    for (int k = 0; k < tramos; ++k)
      barras.push_back({double(k), 2.0 * v, 0.0, double(k + 1), 2.0 * v, 0.0, "Viga1", "Viga",
                        1 + k * vanos / tramos, std::to_string(v + 1)});
  return barras;
}

}  // namespace prueba_marcos
