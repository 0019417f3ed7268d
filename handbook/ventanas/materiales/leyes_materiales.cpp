// Constitutive laws of the main window: names, the grade tables of the steel dialog, showing a
// law on "Materiales" and the generic law (the menu handlers that create laws are in
// menus_leyes_materiales.cpp).

#include "handbook/ventanas/materiales/leyes_materiales.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "estado_prontuario/tablas_normas.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "section/ventanas/listas_seccion.hpp"
#include "section/ventanas/tablas_ley.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"

namespace app {

namespace {

// Strain step in absolute units, not per mille; at or below it crea_ley_generica does not divide
// to get a modulus.
constexpr double kDeltaDeformacionMinima = 1e-10;
// Unit weights of the laws the dialogs write, kN/m³.
constexpr double kPesoAcero = 78.5;
constexpr double kPesoHormigon = 25.0;

// Blank-separated fields of a text.
std::vector<std::string> campos_blancos(const std::string& texto) {
  return campos_texto(texto, ' ');
}

// Writes valor only when the text reads as a number, so a caller can preset a default and ignore
// the result. fija_real and the grade readers depend on this.
bool real_de(const std::string& texto, double& valor) {
  bool ok = false;
  double v = 0.0;
  lee_real_flag(texto, v, ok);
  if (ok) valor = v;
  return ok;
}

std::string sufijo_ley(bool bilineal) { return bilineal ? "-SH" : "-YP"; }

// Fields f0, f1 ... of a row of the grade file (split at "|"), at least six.
std::vector<std::string> campos_fila(const std::string& linea) {
  // The minimum of six lets the readers index c[2] to c[5] without checking how many columns a
  // short row really has.
  return campos_texto(linea, '|', 6);
}

// Text that is not a number leaves the field of the new row unset instead of storing 0.
void fija_real(ui::Campo& campo, const std::string& texto) {
  double v = 0.0;
  if (real_de(texto, v)) campo.SetAsFloat(v);
}

// Eurocode reinforcing grades; false when the block is missing.
bool lee_armaduras_eurocodigo(ui::DataSet& datos) {
  TArchivoTexto f;
  // The block is looked up before the table is emptied, so a failed lookup shows its message and
  // the grades already loaded stay.
  if (!abre_bloque(archivo_tipos_acero(CarpetaPrograma), "[EN 1993-1-1:2005 TABLE C.1]", f)) {
    muestra_mensaje(texto_idioma(47));
    return false;
  }
  const std::vector<std::string> lineas = lineas_hasta_fin_bloque(f);
  f.cierra();
  std::vector<std::string> relacion;
  lee_relacion_deformacion_ultima(CarpetaPrograma, relacion);
  double x = 0.0;
  // Only the first entry of the relation counts; x_ok stays false when the list is empty or that
  // entry is not a number.
  const bool x_ok = !relacion.empty() && real_de(relacion[0], x);

  vacia_tabla(datos);
  for (const std::string& linea : lineas) {
    const std::vector<std::string> c = campos_fila(linea);
    const std::string& calidad = c[2];
    datos.Append();
    datos.FieldByName("Calidad").SetAsString(calidad);
    fija_real(datos.FieldByName("fyk"), copia(c[3], 1, 3));
    const bool clase_c = empieza_por(calidad, "C") || empieza_por(calidad, "c");
    // Class C grades give k from the start of the column; for the other classes the first two
    // characters are skipped.
    const std::string k = clase_c ? copia(c[4], 1, 3) : copia(c[4], 3, longitud(c[3]));
    fija_real(datos.FieldByName("k"), adapta_separador_decimal(k));
    const std::string epsuk = adapta_separador_decimal(copia(c[5], 3, longitud(c[4])));
    datos.FieldByName("epsuk").SetAsString(epsuk);
    double eps_uk = 1.0;
    if (!real_de(epsuk, eps_uk)) eps_uk = 1.0;
    double eps_ud = 0.9 * eps_uk;
    // A positive x is a ratio to eps_uk, while zero or a negative x gives eps_ud itself as its
    // absolute value, in %. With eps_uk = 5, x = 0.9 gives 4.5 and x = -2 gives 2; with no
    // readable x the ratio is 0.9.
    if (x_ok) eps_ud = x > 0.0 ? x * eps_uk : std::fabs(x);
    datos.FieldByName("epsud").SetAsFloat(redondea_decimales(2, eps_ud));
    datos.Post();
  }
  return true;
}

// Spanish reinforcing grades; false when the block is missing.
bool lee_armaduras_espanolas(ui::DataSet& datos) {
  const std::string archivo = archivo_tipos_acero(CarpetaPrograma);
  // One strain in % serves every Spanish grade, as both epsud and epsuk. It stays at 1 when its
  // block or the number after "=" cannot be read, and no message is shown for that.
  double e = 1.0;
  {
    TArchivoTexto f;
    if (abre_bloque(archivo, "[EHE-08 38.4]", f) && !f.fin_archivo()) {
      bool ok = false;
      double v = 0.0;
      lee_real_tras_separador(f.lee_linea(), "=", v, ok);
      if (ok) e = v;
    }
  }
  TArchivoTexto f;
  // Unlike the strain block above, this one is required: without it the function reports and
  // returns before vacia_tabla, keeping the old rows.
  if (!abre_bloque(archivo, "[EHE-08 Tabla 32.2.a y 32.3]", f)) {
    muestra_mensaje(texto_idioma(48));
    return false;
  }
  const std::vector<std::string> lineas = lineas_hasta_fin_bloque(f);
  f.cierra();
  vacia_tabla(datos);
  for (const std::string& linea : lineas) {
    const std::vector<std::string> c = campos_fila(linea);
    // Fallback strengths in MPa, set separately for each column; if neither can be read, k comes
    // out as 440 / 400 = 1.1. Both numbers are read from the third character of their column on.
    double fy = 400.0, fu = 440.0;
    if (!real_de(copia_desde(c[3], 3), fy)) fy = 400.0;
    if (!real_de(copia_desde(c[4], 3), fu)) fu = 440.0;
    datos.Append();
    datos.FieldByName("Calidad").SetAsString(c[2]);
    datos.FieldByName("fyk").SetAsFloat(fy);
    // The table holds the ratio fu / fy, not fu; a zero fy gives k = 0 instead of a division by
    // zero.
    datos.FieldByName("k").SetAsFloat(fy != 0.0 ? fu / fy : 0.0);
    datos.FieldByName("epsud").SetAsFloat(redondea_decimales(2, e));
    datos.FieldByName("epsuk").SetAsString(formatea_fijo(e, 2));
    datos.Post();
  }
  return true;
}

struct PuntoLey {
  double deformacion;  // per mille as typed
  double tension;      // MPa as typed
};

}  // namespace

// The comparison list holds exact spellings, so another mix of capitals needs its own entry. The
// static vector is built on the first call and the returned reference stays valid afterwards.
const std::vector<std::string>& materiales_excluidos() {
  static const std::vector<std::string> excluidos = {"Dummy",    "dummy",    "DUMMY",
                                                     "ficticio", "Ficticio", "FICTICIO"};
  return excluidos;
}

// Call this before LeeMaterial or EscribeMaterial, since it points the object at the current
// project. The folder name is appended without a separator, so CarpetaProyectoActual has to end in
// one.
void prepara_materiales_proyecto(TMateriales& materiales) {
  materiales.archivo_log = "GOLT.LOG";
  materiales.carpeta = CarpetaProyectoActual + "MATERIALES";
}

// Takes fy in MPa and stores kN/m2, so 275 becomes 275000. The steel dialog passes the
// characteristic fyk here, while the law's curve was defined with fyk / gamma; gamma is kept
// beside it as the partial factor.
void completa_ley_acero(ecuacion_constitutiva& ley, double fy, double gamma) {
  ley.resistencia = fy * 1000.0;
  ley.coef_auxiliar = 1.0;
  ley.coef_parcial = gamma;
  ley.peso_especifico = kPesoAcero;
  ley.rotura_traccion = true;
  ley.rotura_compresion = true;
}

// Does not touch resistencia, which the caller has to set. Unlike steel, the tension rupture flag
// is off.
void completa_ley_hormigon(ecuacion_constitutiva& ley, double coef_auxiliar, double coef_parcial) {
  ley.coef_auxiliar = coef_auxiliar;
  ley.coef_parcial = coef_parcial;
  ley.peso_especifico = kPesoHormigon;
  ley.rotura_traccion = false;
  ley.rotura_compresion = true;
}

// The name is stored before the window is told to show the law, and it is stored even when the
// main window does not exist.
void fija_ley_actual(const std::string& nombre) {
  NombreLeyActual = nombre;
  if (GOLTF1 != nullptr) GOLTF1->MuestraLeyCreada();
}

// Expects the finished law in slot 1, with its name already set. The law is written before it
// becomes the current one, because showing a law by name reads it back through LeeMaterial.
void termina_ley_dialogo(TMateriales& materiales, ui::Form& dialogo) {
  materiales.EscribeMaterial(1);
  dialogo.Close();
  fija_ley_actual(materiales.leyes[1].nombre);
}

std::string primer_campo_texto(const std::string& texto) {
  const std::vector<std::string> c = campos_blancos(texto);
  return c.empty() ? std::string() : c[0];
}

// Joins the blank-separated parts of the grade with hyphens and turns slashes into underscores: "S
// 275 J0/JR" with an elasto-plastic law gives "SS-S-275-J0_JR-YP".
std::string nombre_ley_acero_estructural(const std::string& grado, bool bilineal) {
  std::string nombre = "SS";
  for (const std::string& campo : campos_blancos(grado)) nombre += "-" + sustituye_todo(campo, "/", "_");
  return nombre + sufijo_ley(bilineal);
}

// The Spanish form drops the first part of the grade, so a bilinear "B 500 S" becomes
// "RS-500-S-SH". The other form puts the first field of the typed fyk before the grade: "500" and
// "B" give "RS-B-500B-SH".
std::string nombre_ley_armadura(const std::string& grado, const std::string& texto_fyk,
                                bool bilineal, bool codigo_espanol) {
  if (codigo_espanol) {
    std::string nombre = "RS";
    const std::vector<std::string> c = campos_blancos(grado);
    for (std::size_t i = 1; i < c.size(); ++i) nombre += "-" + c[i];
    return nombre + sufijo_ley(bilineal);
  }
  return "RS-B-" + primer_campo_texto(texto_fyk) + grado + sufijo_ley(bilineal);
}

// Fills in eps_uk for every structural grade as ku times the yield strain fy / E, with E = 200000
// MPa. The third ductility entry supplies ku, or 15 when it is missing or unreadable.
void completa_tipos_acero(ui::DataSet& tabla, const std::vector<std::string>& ductilidad) {
  if (!tabla.Active()) return;
  double ku = 15.0;
  if (ductilidad.size() < 3 || !real_de(ductilidad[2], ku)) ku = 15.0;
  for (tabla.First(); !tabla.Eof(); tabla.Next()) {
    double fy = 235.0;
    if (!real_de(tabla.FieldByName("fy_40_MPa").AsString(), fy)) fy = 235.0;
    tabla.Edit();
    // The factor 1000 / 10 turns the strain into %: 15 * 275 / 200000 is 0.020625, stored as
    // "2.06".
    tabla.FieldByName("eps_uk").SetAsString(formatea_fijo(ku * fy / 200000.0 * 1000.0 / 10.0, 2));
    tabla.FieldByName("pdteRama2").SetAsString("100");
    tabla.Post();
  }
  tabla.First();
}

// Any nonzero espanol picks the Spanish table. The combo is refilled in row order, but no entry is
// selected here.
void lee_tabla_aceros_armar(ui::DataSet& datos, ui::ComboBox& combo, int espanol) {
  const bool leido = espanol != 0 ? lee_armaduras_espanolas(datos) : lee_armaduras_eurocodigo(datos);
  (void)leido;  // a missing block leaves the data set as it was; the combo lists what it holds
  combo.Clear();
  if (!datos.Active()) return;
  for (datos.First(); !datos.Eof(); datos.Next())
    combo.Items.Add(datos.FieldByName("Calidad").AsString());
  datos.First();
}

void muestra_ley_material(const std::string& nombre, ui::DataSet& datos, ui::DBGrid& rejilla,
                          ui::Chart& grafico) {
  grafico.Visible = true;
  rejilla.Visible = true;
  TMateriales materiales;
  prepara_materiales_proyecto(materiales);
  // LeeMaterial finds the law by the name in its slot, so the name must be set first.
  materiales.leyes[1].nombre = nombre;
  materiales.LeeMaterial(1);
  DibujaLeyMaterial(materiales, 1, grafico, texto_idioma(69), texto_idioma(68), texto_idioma(67));
  const ecuacion_constitutiva& ley = materiales.leyes[1];
  vacia_tabla(datos);
  int punto = 0;
  auto anade = [&](double tension, double deformacion) {
    datos.Append();
    datos.FieldByName("Punto").SetAsInteger(++punto);
    // The law holds kN/m2 and absolute strains; the grid shows MPa and per mille.
    datos.FieldByName("sigma_MPa").SetAsString(formatea_fijo(tension / 1000.0, 2));
    datos.FieldByName("eps_pormil").SetAsString(formatea_fijo(deformacion * 1000.0, 3));
    datos.Post();
  };
  // Compression is walked from its outermost point back to the origin and tension from the origin
  // outwards, so the rows follow the curve from one end to the other. When both branches start at
  // the origin, as in the laws of crea_ley_generica, that point fills two consecutive rows.
  for (int i = ley.num_puntos_compresion - 1; i >= 0; --i)
    anade(ley.tensiones_compresion[i], ley.deformaciones_compresion[i]);
  for (int i = 0; i < ley.num_puntos_traccion; ++i)
    anade(ley.tensiones_traccion[i], ley.deformaciones_traccion[i]);
  datos.First();
}

// Reads and checks every row before building anything, so one empty or unreadable value ends in a
// message and false with no law written. An active table without rows is accepted and gives a law
// with just the origin, zero strength and zero modulus.
bool crea_ley_generica(const std::string& nombre, ui::DataSet& datos) {
  std::vector<PuntoLey> puntos;
  bool legibles = datos.Active();
  if (legibles) {
    for (datos.First(); !datos.Eof(); datos.Next()) {
      const ui::Campo& s = datos.FieldByName("sigma_MPa");
      const ui::Campo& e = datos.FieldByName("eps_pormil");
      PuntoLey p{0.0, 0.0};
      const auto numero = [](const ui::Campo& c, double& v) {
        return ui::interpreta_campo(c.AsString(), ui::Admite::cualquiera(), v) ==
               ui::LecturaCampo::Valida;
      };
      if (s.IsNull() || e.IsNull() || !numero(s, p.tension) || !numero(e, p.deformacion)) {
        legibles = false;
        break;
      }
      puntos.push_back(p);
    }
  }
  if (!legibles) {
    muestra_error_ok(texto_idioma(70));
    return false;
  }

  // Largest strain first: compression points then run outward from the origin in list order,
  // tension points outward from the end of the list backwards.
  std::stable_sort(puntos.begin(), puntos.end(), [](const PuntoLey& a, const PuntoLey& b) {
    return a.deformacion > b.deformacion;
  });
  TMateriales materiales;
  prepara_materiales_proyecto(materiales);
  ecuacion_constitutiva& ley = materiales.leyes[1];
  ley.nombre = nombre;
  int nc = 0, nt = 0;
  ley.tensiones_compresion[0] = ley.deformaciones_compresion[0] = 0.0;
  ley.tensiones_traccion[0] = ley.deformaciones_traccion[0] = 0.0;
  // Index 0 of each branch is the origin set above, so typed points start at 1. Both loops skip a
  // typed point of zero strain, whatever its stress.
  nc = nt = 1;
  // Negative strains are compression. Strains typed as 2, -1, 10, -3.5 sort to 10, 2, -1, -3.5:
  // this loop takes -1 then -3.5, and the reverse loop takes 2 then 10.
  for (const PuntoLey& p : puntos) {
    if (p.deformacion >= 0.0) continue;
    // From MPa and per mille to kN/m2 and absolute strain: -20 at -3.5 is held as -20000 at
    // -0.0035.
    ley.tensiones_compresion[nc] = p.tension * 1000.0;
    ley.deformaciones_compresion[nc] = p.deformacion / 1000.0;
    ++nc;
  }
  for (auto it = puntos.rbegin(); it != puntos.rend(); ++it) {
    if (it->deformacion <= 0.0) continue;
    ley.tensiones_traccion[nt] = it->tension * 1000.0;
    ley.deformaciones_traccion[nt] = it->deformacion / 1000.0;
    ++nt;
  }
  ley.num_puntos_compresion = nc;
  ley.num_puntos_traccion = nt;

  // The strength is the highest tension stress or compression magnitude, whichever is larger, and
  // never below 0.
  double maxima = 0.0;
  for (int i = 0; i < nt; ++i) maxima = std::max(maxima, ley.tensiones_traccion[i]);
  for (int i = 0; i < nc; ++i) maxima = std::max(maxima, std::fabs(ley.tensiones_compresion[i]));
  ley.resistencia = maxima;

  // The modulus of the first segment of the compression branch, else of the tension branch.
  const auto modulo = [&](const auto& s, const auto& e) {
    // Point 0 is the origin, so this is the slope to the first typed point: -20 MPa at -1 per
    // mille gives 20000 / 0.001 = 2e7 kN/m2. With too small a step the modulus keeps the value it
    // had.
    const double de = e[1] - e[0];
    if (std::fabs(de) > kDeltaDeformacionMinima) ley.modulo = std::fabs((s[1] - s[0]) / de);
  };
  // A count of 2 means at least one typed point besides the origin; tension is used only when
  // compression has none.
  if (nc >= 2)
    modulo(ley.tensiones_compresion, ley.deformaciones_compresion);
  else if (nt >= 2)
    modulo(ley.tensiones_traccion, ley.deformaciones_traccion);
  else
    ley.modulo = 0.0;

  ley.coef_auxiliar = 1.0;
  ley.rotura_traccion = true;
  ley.rotura_compresion = true;
  // Only writes the law; it does not make it the current one or show it, as termina_ley_dialogo
  // does for the dialogs.
  materiales.EscribeMaterial(1);
  return true;
}

}  // namespace app
