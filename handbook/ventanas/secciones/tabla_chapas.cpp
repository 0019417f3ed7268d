// The plate-part table of the ULS checks: filling it from the active section and applying the
// user's choice of part type.

#include "handbook/ventanas/secciones/tabla_chapas.hpp"

#include <cmath>
#include <string>

#include "common/listas.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/ayudas_rejillas.hpp"
#include "section/abolladura.hpp"
#include "section/chapas.hpp"
#include "section/seccion.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"

namespace app {

namespace {

// The part kinds pass through the table as interface texts: the fill writes these texts, the
// "Tipo" pick list offers web and flange, and the update compares the stored text with them to
// decide which kind character goes back to the section.
constexpr int kTextoAlma = 98;
constexpr int kTextoAla = 99;
constexpr int kTextoTubo = 245;

// Web and flange parts of the last rebuild.
TEnteros almas;
// Like the web list, these outlive the call and are shared by whatever table is passed in. A
// section with other parts therefore needs a fill with `reconstruir` on, or its part numbers are
// looked up in lists made for the earlier one.
TEnteros alas_inferiores;
TEnteros alas_superiores;


void pon(ui::DataSet& t, const char* campo, const std::string& valor) {
  t.FieldByName(campo).SetAsString(valor);
}

void guiones(ui::DataSet& t, std::initializer_list<const char*> campos) {
  for (const char* c : campos) pon(t, c, "-");
}

// Built at each call, so a change of CarpetaPrograma takes effect at the next eta.
std::string archivo_ndp() { return CarpetaPrograma + "\\Normas\\NDPs.txt"; }

double eta_parte(TSeccion& s, int n) {
  return s.CalculaEta(n, archivo_ndp(), CodigoCTE != 0, CodigoEAE != 0);
}

std::string material_parte(const TSeccion& s, const parte& p) {
  return s.materiales.leyes[p.ley].nombre;
}

double fy_parte(const TSeccion& s, const parte& p) {
  return s.materiales.leyes[p.ley].resistencia / 1000.0;
}

// Long and short side of the plate (m); false when the part has no plate dimensions (the
// dimension routine then leaves its sentinel sizes).
bool dimensiones(const parte& p, double& largo, double& corto) {
  double angulo = 0.0;
  int lado_corto = 0, lado_largo = 0;
  // The short and long side numbers and the angle are outputs the routine demands; only the two
  // lengths are used here. Success alone is not enough: both sides must be positive and the short
  // one below 1e6.
  if (!calcula_dimensiones_chapa(p, largo, corto, lado_corto, lado_largo, angulo)) return false;
  return largo > 0.0 && corto > 0.0 && corto < 1e6;
}

// chi_w of a web with a non-rigid end post; "-" without plate dimensions.
std::string chi_w_texto(const TSeccion& s, const parte& p, double eta, double a) {
  double hw = 0.0, tw = 0.0;
  if (!dimensiones(p, hw, tw)) return "-";
  // The long side acts as web depth and the short one as thickness. Lengths go in as mm, so a =
  // 1.5 m is passed as 1500, while a = 0 stays 0 and keeps its meaning of a panel without
  // stiffeners.
  const double chi =
      calcula_chi_w(false, eta, a * 1000.0, hw * 1000.0, tw * 1000.0, fy_parte(s, p));
  return formatea_fijo_o_guion(chi, 3);
}

void escribe_tubo(ui::DataSet& t, const TSeccion& s, const parte& p, double eta) {
  // A tube takes its sizes straight from the part, not from the plate routine, so this cannot
  // fail. The thickness is twice chapa_e1: 0.005 m gives "10.0".
  pon(t, "hw [mm]", formatea_fijo_o_guion(p.chapa_b1 * 1000.0, 1));
  pon(t, "tw [mm]", formatea_fijo_o_guion(2.0 * p.chapa_e1 * 1000.0, 1));
  guiones(t, {"bf [mm]", "hf [mm]"});
  pon(t, "Material", material_parte(s, p));
  pon(t, "eta_", formatea_fijo_o_guion(eta, 2));
}

// Dimensions of a web plate; false (fields untouched) without them.
bool escribe_alma(ui::DataSet& t, const TSeccion& s, const parte& p, double eta) {
  // Nothing is written before the dimensions are known, so the record gets all of these fields or
  // none. "ksi,W" is left to the caller, because the fill and the update choose it differently.
  double hw = 0.0, tw = 0.0;
  if (!dimensiones(p, hw, tw)) return false;
  pon(t, "hw [mm]", formatea_fijo_o_guion(hw * 1000.0, 1));
  pon(t, "tw [mm]", formatea_fijo_o_guion(tw * 1000.0, 1));
  guiones(t, {"bf [mm]", "hf [mm]"});
  pon(t, "Material", material_parte(s, p));
  pon(t, "eta_", formatea_fijo_o_guion(eta, 2));
  return true;
}

// Dimensions of a flange plate; false (fields untouched) without them.
bool escribe_ala(ui::DataSet& t, const TSeccion& s, const parte& p) {
  double bf = 0.0, hf = 0.0;
  if (!dimensiones(p, bf, hf)) return false;
  pon(t, "bf [mm]", formatea_fijo_o_guion(bf * 1000.0, 1));
  pon(t, "hf [mm]", formatea_fijo_o_guion(hf * 1000.0, 1));
  // Unlike the web writer, this one also settles "ksi,W" and "eta_", which a flange does not use.
  guiones(t, {"hw [mm]", "tw [mm]", "ksi,W", "eta_"});
  pon(t, "Material", material_parte(s, p));
  return true;
}

}  // namespace

void columnas_rejilla_chapas(ui::DBGrid& rejilla, int n) {
  static const char* const kColumnas[] = {"Parte",   "Tipo",  "hw [mm]",  "tw [mm]", "bf [mm]",
                                          "hf [mm]", "ksi,W", "Material", "eta_",    "Av [mm2]"};
  // `n` may exceed the ten names; the surplus is ignored. With n = 9 the grid ends at "eta_" and
  // leaves out "Av [mm2]".
  for (int i = 0; i < n && i < static_cast<int>(std::size(kColumnas)); ++i)
    rejilla.Columns.Add().FieldName = kColumnas[i];
}

void opciones_rejilla_chapas(ui::DBGrid& rejilla) {
  for (int i = 0; i < rejilla.Columns.Count(); ++i) {
    ui::Columna& c = rejilla.Columns[i];
    if (c.FieldName != "Tipo") continue;
    // Cleared first so that a second call does not double the choices.
    c.PickList.Clear();
    c.PickList.Add(texto_idioma_o_vacio(kTextoAlma));
    c.PickList.Add(texto_idioma_o_vacio(kTextoAla));
    c.PickList.Add("-");
  }
  // Column 8, counted from 0, is "eta_" in the order set by columnas_rejilla_chapas; reordering
  // those names means changing this index.
  titula_letra_griega(rejilla, 8, "η");
}

void define_campos_tabla_chapas(ui::DataSet& tabla) {
  tabla.FieldDefs.Clear();
  tabla.FieldDefs.Add("Parte", ui::TipoCampo::ftInteger, ui::Admite::entero_desde(1));
  for (const char* campo : {"Tipo", "hw [mm]", "tw [mm]", "bf [mm]", "hf [mm]", "Material", "eta_",
                            "ksi,W", "Av [mm2]"})
    tabla.FieldDefs.Add(campo, ui::TipoCampo::ftString, 20);
  tabla.CreateDataSet();
}

void llena_tabla_chapas(ui::DataSet& tabla, unsigned char& reconstruir, double angulo, double a) {
  tabla.EmptyDataSet();
  TSeccion& s = *SeccionPrincipal;
  if (reconstruir) {
    s.ListaAlmas(almas, angulo);
    s.ClasificaAlas(alas_inferiores, alas_superiores, angulo);
    reconstruir = 0;
  }
  // Parts are numbered from 1, and records are appended in that order; the update relies on record
  // n belonging to part n.
  for (int n = 1; n <= s.datos.num_partes; ++n) {
    const parte& p = s.datos.partes[n];
    tabla.Append();
    tabla.FieldByName("Parte").SetAsInteger(n);
    const double eta = eta_parte(s, n);
    // The web list is asked first, so a part found in both a web and a flange list is shown as a
    // web. Tubes are recognised only among the webs, by their kind character in either case.
    if (esta_en_enteros(n, almas)) {
      if (p.tipo_secundario == u'T' || p.tipo_secundario == u't') {
        pon(tabla, "Tipo", texto_idioma(kTextoTubo));
        escribe_tubo(tabla, s, p, eta);
      } else {
        pon(tabla, "Tipo", texto_idioma(kTextoAlma));
        escribe_alma(tabla, s, p, eta);
        // A thin plate whose buckling counts gets its chi_w; any other web is not reduced.
        const bool delgada = p.es_chapa && !p.chapa_compacta;
        pon(tabla, "ksi,W", delgada ? chi_w_texto(s, p, eta, a) : "1.000");
      }
    } else if (esta_en_enteros(n, alas_inferiores) || esta_en_enteros(n, alas_superiores)) {
      pon(tabla, "Tipo", texto_idioma(kTextoAla));
      if (!escribe_ala(tabla, s, p)) {
        guiones(tabla, {"hw [mm]", "tw [mm]", "ksi,W", "eta_"});
        pon(tabla, "Material", material_parte(s, p));
      }
    } else {
      guiones(tabla, {"Tipo", "bf [mm]", "hf [mm]", "hw [mm]", "tw [mm]", "ksi,W", "eta_"});
      pon(tabla, "Material", material_parte(s, p));
    }
    tabla.Post();
  }
}

void actualiza_tabla_chapas(ui::DataSet& tabla, unsigned char& reconstruir, double a) {
  // Records are paired with parts by position, not by "Parte", so the walk needs every record
  // visible and must start at the first.
  tabla.SetFiltered(false);
  tabla.First();
  TSeccion& s = *SeccionPrincipal;
  const int num_partes = s.datos.num_partes;
  if (reconstruir) {
    llena_tabla_chapas(tabla, reconstruir, kAnguloAlmaTablaChapas, a);
    reconstruir = 0;
  } else {
    for (int n = 1; n <= num_partes; ++n) {
      parte& p = s.datos.partes[n];
      // A table shorter than the section gets a record for each missing part.
      if (tabla.Eof()) {
        // The new record has an empty "Tipo", so it ends in the last branch below and its part
        // becomes 'N'.
        tabla.Append();
        tabla.FieldByName("Parte").SetAsInteger(n);
      } else {
        tabla.Edit();
      }
      const double eta = eta_parte(s, n);
      // The comparison uses the texts of the current language; a text that matches none of the
      // three counts as "other part".
      const std::string tipo = tabla.FieldByName("Tipo").AsString();
      if (tipo == texto_idioma(kTextoAlma)) {
        // Without plate dimensions the part keeps its former kind character, even though the user
        // chose web; the flange branch follows the same rule.
        if (escribe_alma(tabla, s, p, eta)) p.tipo_secundario = u'A';
        pon(tabla, "ksi,W", chi_w_texto(s, p, eta, a));
      } else if (tipo == texto_idioma(kTextoAla)) {
        if (escribe_ala(tabla, s, p)) p.tipo_secundario = u'N';
      } else if (tipo == texto_idioma(kTextoTubo)) {
        escribe_tubo(tabla, s, p, eta);
        // This mark is what lets a later fill show the part as a tube again, provided the section
        // still lists it as a web.
        p.tipo_secundario = u'T';
      } else {
        guiones(tabla, {"hw [mm]", "tw [mm]", "bf [mm]", "hf [mm]", "ksi,W", "eta_"});
        pon(tabla, "Material", material_parte(s, p));
        p.tipo_secundario = u'N';
      }
      tabla.Post();
      tabla.Next();
    }
  }
  // Exactly one record per part: whatever lies beyond the n-th record goes.
  tabla.First();
  // With 3 parts and 5 records, this moves from record 1 to record 4, and the loop deletes records
  // 4 and 5.
  tabla.MoveBy(num_partes);
  while (!tabla.Eof() && tabla.RecordCount() > num_partes) tabla.Delete();
}

}  // namespace app
