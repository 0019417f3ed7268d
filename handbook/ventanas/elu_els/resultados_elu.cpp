// The result tables of the ULS and SLS checks. Every number goes through `celda`, so that a value
// that is not finite reaches the grid as "-" and never as "nan" or "inf". The routines only read
// the section, except the two that apply the buckling positions to its compact switches.

#include "handbook/ventanas/elu_els/resultados_elu.hpp"

#include <cctype>
#include <cmath>
#include <string>

#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/secciones/clase_seccion.hpp"
#include "section/materiales.hpp"
#include "section/seccion.hpp"

namespace app {

namespace {

// Turns a check's strain plane, effective lengths and resistance into formatted table rows, and
// carries the buckling choice back from the table to the section. The tables must first be defined
// and opened, since the writers address their fields by name. Each writer then opens a record,
// fills it and posts it. Strain rows share one routine and differ only in where the class comes
// from. The buckling text written with the effective widths is what the two apply routines later
// read to set the compact switches.
constexpr const char* kGuion = "-";
constexpr int kTamanoTexto = 20;


// a / b, or "-" when the panel b has no length.
std::string cociente(double a, double b) {
  return b == 0.0 ? kGuion : formatea_fijo_o_guion(a / b, 3);
}

// Rebuilds the table from nothing: existing definitions are cleared, so a second call leaves no
// duplicate fields. "Parte" and "Clase" must be integer fields because the writers fill them with
// SetAsInteger; the rest hold already formatted text.
void define_campos(ui::DataSet& tabla, const char* const* campos, int n) {
  tabla.Close();
  tabla.FieldDefs.Clear();
  for (int i = 0; i < n; ++i) {
    const std::string_view campo = campos[i];
    if (campo == "Parte" || campo == "Clase")
      tabla.FieldDefs.Add(campo, ui::TipoCampo::ftInteger, admite_columna_entera(campo));
    else
      tabla.FieldDefs.Add(campo, ui::TipoCampo::ftString, kTamanoTexto);
  }
  tabla.CreateDataSet();
}

// Takes the field count from the array itself, so a list can grow without a separate number to
// keep in step.
template <std::size_t N>
void define_campos(ui::DataSet& tabla, const char* const (&campos)[N]) {
  define_campos(tabla, campos, static_cast<int>(N));
}

// Needs the record to be in append or edit state already; the caller posts it.
void escribe(ui::DataSet& t, const char* campo, const std::string& valor) {
  t.FieldByName(campo).SetAsString(valor);
}

// The range is tested before the part is indexed, so a number read from a table can be passed as
// it comes.
bool es_chapa(const TSeccion& s, int n) {
  return n >= 1 && n <= s.datos.num_partes && s.datos.partes[n].es_chapa;
}

// Appends the strain and stress record of part n; `clase` < 0 leaves "Clase" empty.
void anade_tensiones_parte(ui::DataSet& t, const TSeccion& s, int n, double z_neutra,
                           double curvatura, int clase) {
  double ymin = 0.0, ymax = 0.0, z1 = 0.0, z2 = 0.0;
  s.CalculaLimitesParte(n, ymin, ymax, z1, z2);
  // The smaller ordinate must come first, because z grows downwards and the "sup" columns belong
  // to the top edge.
  if (z1 > z2) std::swap(z1, z2);
  // Plane sections: strain is the distance to the neutral axis times the curvature. With z1 =
  // 0.10, z2 = 0.30, z_neutra = 0.25 and curvatura = 0.004, the top gets -0.0006 and the bottom
  // 0.0002, shown as -0.6 and 0.2 per thousand.
  const double eps_sup = (z1 - z_neutra) * curvatura;
  const double eps_inf = (z2 - z_neutra) * curvatura;
  const int ley = s.datos.partes[n].ley;
  const bool con_ley = ley >= 1 && ley <= kMaxLeyes;

  t.Append();
  t.FieldByName("Parte").SetAsInteger(n);
  escribe(t, "eps,sup [x1000]", formatea_fijo_o_guion(eps_sup * 1000.0, 3));
  escribe(t, "eps,inf [x1000]", formatea_fijo_o_guion(eps_inf * 1000.0, 3));
  // Stresses of the part's law, in MPa.
  auto tension = [&](double eps) -> std::string {
    // A law number outside 1 to kMaxLeyes has no entry to index, so the stresses and the material
    // name all show the dash.
    if (!con_ley) return kGuion;
    return formatea_fijo_o_guion(interpola_tabla_lineal(s.materiales, ley, eps) / 1000.0, 2);
  };
  escribe(t, "Sigma,sup [MPa]", tension(eps_sup));
  escribe(t, "Sigma,inf [MPa]", tension(eps_inf));
  escribe(t, "Material", con_ley ? s.materiales.leyes[ley].nombre : std::string(kGuion));
  // Class 0 is written as a value; only a negative class leaves the cell unset.
  if (clase >= 0) t.FieldByName("Clase").SetAsInteger(clase);
  t.Post();
}

// Class of part n in the class table (its "Parte" is a text), -1 when it has no such record.
int clase_de_tabla(ui::DataSet& clases, int n) {
  // A closed table, or one without the field, gives the same -1 as a missing part, so the strains
  // are still written. With duplicate records the first one wins.
  if (!clases.Active() || clases.FindField("Parte") == nullptr) return -1;
  clases.CheckBrowseMode();
  for (clases.First(); !clases.Eof(); clases.Next())
    if (recorta(clases.FieldByName("Parte").AsString()) == std::to_string(n))
      return clases.FieldByName("Clase").AsInteger();
  return -1;
}

void recorta_tabla(int n, ui::DataSet& tabla) {
  tabla.CheckBrowseMode();
  // The filter goes first so that records it hides are counted and deleted too; it is not put
  // back.
  tabla.SetFiltered(false);
  if (n < 0) n = 0;
  // Deleting from the end keeps the first n records in order: with 5 records and n = 3, the fifth
  // and then the fourth go.
  while (tabla.RecordCount() > n) {
    tabla.Last();
    tabla.Delete();
  }
  tabla.First();
}

}  // namespace

void define_tablas_resultado_elu(ui::DataSet& elu2, ui::DataSet& elu3, ui::DataSet& elu4) {
  define_campos(elu2, CAMPOS_TENSIONES_PARTES);
  define_campos(elu3, CAMPOS_ANCHOS_EFICACES);
  define_campos(elu4, CAMPOS_RESULTADO_RESISTENCIA);
}

void escribe_resultado_resistencia(ui::DataSet& resultado, bool pandeo, double resistencia,
                                   double curvatura, double x, double my, double mz, double l0,
                                   double alfa, double ksi) {
  resultado.CheckBrowseMode();
  resultado.EmptyDataSet();
  resultado.Append();
  escribe(resultado, "NRd (-) [kN]", formatea_fijo_o_guion(resistencia, 2));
  // kSinValor is compared before scaling, since -99 times 1000 would no longer match. The
  // resistance and the three buckling values have no such test and are written as given.
  if (curvatura != kSinValor)
    escribe(resultado, "1/r [km-1]", formatea_fijo_o_guion(curvatura * 1000.0, 3));
  if (x != kSinValor) escribe(resultado, "x [cm]", formatea_fijo_o_guion(x * 100.0, 2));
  if (my != kSinValor) escribe(resultado, "My [kNm]", formatea_fijo_o_guion(my, 2));
  if (mz != kSinValor) escribe(resultado, "Mz [kNm]", formatea_fijo_o_guion(mz, 2));
  if (pandeo) {
    escribe(resultado, "l0 [m]", formatea_fijo_o_guion(l0, 2));
    escribe(resultado, "alpha", formatea_fijo_o_guion(alfa, 2));
    escribe(resultado, "ksi", formatea_fijo_o_guion(ksi, 2));
  }
  resultado.Post();
}

void escribe_anchos_eficaces_parte(const TSeccion& s, int n, ui::DataSet& anchos, double zmin,
                                   double zmax, double e1, double e2, double e3) {
  anchos.CheckBrowseMode();
  // Unfiltered before the search, or a hidden row of this part would be missed and a second one
  // appended.
  anchos.SetFiltered(false);
  // The part's record: the first whose "Parte" is n; a new one when there is none.
  if (anchos.Locate("Parte", {ui::ValorBusqueda(n)})) {
    anchos.Edit();
  } else {
    anchos.Append();
    anchos.FieldByName("Parte").SetAsInteger(n);
  }
  escribe(anchos, "zmin [cm]", formatea_fijo_o_guion(zmin * 100.0, 2));
  escribe(anchos, "zmax [cm]", formatea_fijo_o_guion(zmax * 100.0, 2));
  if (es_chapa(s, n)) {
    const parte& p = s.datos.partes[n];
    // The gaps count in full in both widths, so an unreduced plate gives a ratio of 1. With gaps
    // of 0.05 + 0.05, panels 0.2, 0.5, 0.2 and effective lengths 0.15, 0.4, 0.15, the gross width
    // is 1.0 and the effective one 0.8: 800 mm and ratio 0.8.
    const double huecos = p.chapa_eint1 + p.chapa_ancho_libre;
    const double bruto = p.chapa_c1 + p.chapa_b1 + p.chapa_c2 + huecos;
    const double eficaz = e1 + e2 + e3 + huecos;
    escribe(anchos, "b,eff [mm]", formatea_fijo_o_guion(eficaz * 1000.0, 2));
    escribe(anchos, "b,eff/b", cociente(eficaz, bruto));
    escribe(anchos, "c1,eff/c1", cociente(e1, p.chapa_c1));
    escribe(anchos, "b1,eff/b1", cociente(e2, p.chapa_b1));
    escribe(anchos, "c2,eff/c2", cociente(e3, p.chapa_c2));
    escribe(anchos, "Pos. Aboll.?",
            texto_idioma(p.chapa_compacta ? kTextoAbolladuraNo : kTextoAbolladuraSi));
  } else {
    // "Parte" is a number: it keeps the part's number.
    for (const char* campo : {"b,eff [mm]", "b,eff/b", "c1,eff/c1", "b1,eff/b1", "c2,eff/c2",
                              "Pos. Aboll.?"})
      escribe(anchos, campo, kGuion);
  }
  anchos.Post();
  anchos.SetFiltered(false);
}

void escribe_tensiones_partes(ui::DataSet& clases, ui::DataSet& tensiones, const TSeccion& s,
                              double z_neutra, double curvatura, bool clase_1) {
  tensiones.CheckBrowseMode();
  tensiones.EmptyDataSet();
  for (int n = 1; n <= s.datos.num_partes; ++n) {
    if (s.datos.partes[n].inactiva) continue;
    // The class lookup moves the cursor of `clases`; with `clase_1` that table is not touched.
    anade_tensiones_parte(tensiones, s, n, z_neutra, curvatura,
                          clase_1 ? 1 : clase_de_tabla(clases, n));
  }
  tensiones.First();
}

void escribe_tensiones_partes_clases(const TEnteros& clases, ui::DataSet& tensiones,
                                     const TSeccion& s, double z_neutra, double curvatura) {
  tensiones.CheckBrowseMode();
  tensiones.EmptyDataSet();
  for (int n = 1; n <= s.datos.num_partes; ++n) {
    if (s.datos.partes[n].inactiva) continue;
    // The list counts from 0 and the parts from 1: with two entries, plate 2 takes entry 1 and
    // plate 3 gets 0.
    const int clase = s.datos.partes[n].es_chapa && n - 1 < clases.longitud() ? clases[n - 1] : 0;
    anade_tensiones_parte(tensiones, s, n, z_neutra, curvatura, clase);
  }
  tensiones.First();
}

bool es_posicion_compacta(const std::string& posicion) {
  const std::string& no = texto_idioma(kTextoAbolladuraNo);
  if (posicion.empty() || no.empty()) return false;
  // tolower is undefined for negative values, which accented characters can give as plain char,
  // hence the unsigned casts.
  const auto a = static_cast<unsigned char>(posicion[0]);
  const auto b = static_cast<unsigned char>(no[0]);
  return std::tolower(a) == std::tolower(b);
}

// Row n is taken by position, not by its "Parte", so the rows must follow the part numbers without
// gaps. An empty position makes a plate non-compact here, while the whole-table routine leaves the
// switch alone.
void aplica_posible_abolladura_parte(TSeccion& s, int n, ui::DataSet& anchos) {
  if (n < 1 || n > s.datos.num_partes) return;
  parte& p = s.datos.partes[n];
  if (!p.es_chapa) {
    p.chapa_compacta = true;
    return;
  }
  anchos.CheckBrowseMode();
  if (anchos.RecordCount() < n) return;
  anchos.SetRecNo(n);
  p.chapa_compacta = es_posicion_compacta(anchos.FieldByName("Pos. Aboll.?").AsString());
}

void aplica_posible_abolladura_tabla(TSeccion& s, ui::DataSet& anchos) {
  anchos.CheckBrowseMode();
  const std::string& si = texto_idioma(kTextoAbolladuraSi);
  const std::string& no = texto_idioma(kTextoAbolladuraNo);
  for (anchos.First(); !anchos.Eof(); anchos.Next()) {
    // The part comes from the row itself, so row order and missing parts do not matter here.
    const int n = anchos.FieldByName("Parte").AsInteger();
    if (!es_chapa(s, n)) continue;
    // The whole trimmed text must equal one of the two interface texts, case included.
    const std::string posicion = recorta(anchos.FieldByName("Pos. Aboll.?").AsString());
    if (posicion == si)
      s.datos.partes[n].chapa_compacta = false;
    else if (posicion == no)
      s.datos.partes[n].chapa_compacta = true;
  }
  anchos.First();
  // Saved once after the loop, even when no row changed a switch.
  escribe_seccion_clase(s);
}

void recorta_tabla_partes(int n, ui::DataSet& tabla) { recorta_tabla(n, tabla); }
void recorta_tabla_filas(int n, ui::DataSet& tabla) { recorta_tabla(n, tabla); }

void olvida_resultados_tabla(ui::DataSet& tabla,
                             std::initializer_list<std::string_view> conservados) {
  if (!tabla.Active()) return;
  tabla.CheckBrowseMode();
  if (conservados.size() == 0) {
    tabla.EmptyDataSet();
    return;
  }
  for (tabla.First(); !tabla.Eof(); tabla.Next()) {
    tabla.Edit();
    for (int i = 0; i < tabla.FieldCount(); ++i) {
      ui::Campo& c = tabla.Fields[i];
      bool conserva = false;
      for (std::string_view n : conservados) conserva = conserva || c.FieldName() == n;
      // Cleared to null rather than to zero or a dash. Keeping "My [kNm]" and "Mz [kNm]" in a
      // result row leaves those two moments and blanks the resistance, curvature and depth.
      if (!conserva) c.Clear();
    }
    tabla.Post();
  }
  tabla.First();
}

// Moves the table to its first record. `valor` is to be used only when the result is true.
bool lee_primer_real(ui::DataSet& tabla, const char* campo, double& valor) {
  if (!tabla.Active() || tabla.RecordCount() == 0 || tabla.FindField(campo) == nullptr)
    return false;
  tabla.First();
  bool ok = false;
  lee_real_flag(tabla.FieldByName(campo).AsString(), valor, ok);
  // The finite test also rejects text such as "nan" or "inf", should the reader accept it as a
  // number.
  return ok && std::isfinite(valor);
}

}  // namespace app
