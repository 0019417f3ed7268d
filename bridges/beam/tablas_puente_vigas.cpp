/*
 * Defines the grids of the beam-bridge program and fills four of them from a solved TEstructura.
 * Each definer clears the field list, adds its columns and creates the dataset last. The fillers
 * look columns up by those exact names, so a column renamed in one place must be renamed in the
 * other. Each filler takes the filter off, empties the table, posts its rows and returns to the
 * first one. The small helpers at the top supply zeros or fallback entries for bars and nodes that
 * lack a matrix or a section.
 */
#include "bridges/beam/tablas_puente_vigas.hpp"

#include <numbers>
#include <string>

#include "common/numeros.hpp"
#include "frame/estructura.hpp"
#include "frame/resultados_hip.hpp"
#include "section/contornos_seccion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/dataset.hpp"

namespace bridges::beam {

namespace {

using ui::TipoCampo;

// The default width of 20 characters applies to every text column of these tables, section names
// included.
void texto(ui::DataSet& t, const char* nombre, int tamano = 20) {
  t.FieldDefs.Add(nombre, TipoCampo::ftString, tamano);
}
// A number naming a bar, a node, a support, a span or a beam: whole, counted from `desde`.
void entero(ui::DataSet& t, const char* nombre, int desde = 1) {
  t.FieldDefs.Add(nombre, TipoCampo::ftInteger, ui::Admite::entero_desde(desde));
}

void vacia(ui::DataSet& t) {
  // The filter comes off first so that rows it hides are not left out of the emptying, and so that
  // the new rows are not hidden while they are written.
  t.SetFiltered(false);
  t.EmptyDataSet();
}

// The section entry k (from 0) of a bar, the last one when the bar has fewer; none without any.
const TSeccion* entrada_seccion(const TBarra& b, int k) {
  if (b.Secciones.empty()) return nullptr;
  const long long n = static_cast<long long>(b.Secciones.size());
  // Both operands are widened to long long, so a huge k is a valid way to ask for the last entry.
  // With four entries, k = 1 gives the second and k = 1 << 30 the fourth; with a single entry both
  // give that one.
  return &b.Secciones[k < n ? k : n - 1];
}

std::string nombre_seccion(const TBarra& b, bool primera) {
  const TSeccion* s = entrada_seccion(b, primera ? 0 : 1 << 30);
  // A bar without section entries has an empty name, and clasifica passes that empty name on to
  // the classifier.
  return s != nullptr ? s->nombre_archivo : std::string();
}

// Area, St Venant torsion constant and inertias of a section entry; a section that was not read
// (no parts) shows what the bar was given at that station (the unit properties of a missing
// section file). The torsion constant is the one the bar's stiffness takes (its value was worked
// out when the model was read and is kept), not the polar second moment Iy + Iz, which only a
// circle has for torsion constant.
struct Propiedades {
  double area, torsion, iy, iz;
};
Propiedades propiedades(const TBarra& b, const TSeccion* s, int estacion) {
  if (s != nullptr && s->datos.num_partes > 0) {
    // The area check comes before the properties are worked out from the same section.
    comprueba_area_seccion(*s);
    return {s->CalculaArea(), s->CalculaConstanteTorsion(), s->CalculaInerciaY(),
            s->CalculaInerciaZ()};
  }
  // `estacion` indexes the bar's own arrays, which must reach index 2 because the structure table
  // asks for stations 1 and 2.
  return {b.Area[estacion], b.InerciaTorsion[estacion], b.InerciaY[estacion], b.InerciaZ[estacion]};
}

void clasifica(const TBarra& b, std::string& tipo, std::string& vano, std::string& viga) {
  // The three texts are emptied first, so whatever the classifier leaves unset shows as blank and
  // not as the value of an earlier bar.
  tipo.clear();
  vano.clear();
  viga.clear();
  clasifica_barra_por_seccion(nombre_seccion(b, true), b.Nombre, tipo, vano, viga);
}

double esfuerzo(const TBarra& b, int k) {
  // A bar whose force matrix was not sized, as before a solution, reads as zeros. The row is
  // checked before the element is touched.
  return k < b.Esfuerzos.filas && b.Esfuerzos.columnas > 0 ? b.Esfuerzos.datos[k][0] : 0.0;
}

// Follows the same rule as esfuerzo: a displacement that the node does not hold counts as 0.0.
double componente_nudo(const TNudo& n, int j) {
  return j < n.Desplazamientos.filas && n.Desplazamientos.columnas > 0
             ? n.Desplazamientos.datos[j][0]
             : 0.0;
}

}  // namespace

void define_tabla_estructura(ui::DataSet& t) {
  // Clearing the definitions lets the function run again on the same dataset without adding the
  // columns twice.
  t.FieldDefs.Clear();
  entero(t, "Barra");
  for (const char* c : {"Seccion", "X_m", "Y_m", "Z_m", "Area [m2]", "It [m4]", "Iy [m4]",
                        "Iz [m4]", "E [GPa]", "G [GPa]", "Nombre_Sec.", "TipoBarra"})
    texto(t, c);
  entero(t, "Vano");
  for (const char* c : {"NumViga", "L Barra [m]", "Angulo Barra [grd s.]"}) texto(t, c);
  t.CreateDataSet();
}

void define_tabla_esfuerzos(ui::DataSet& t) {
  // "Seccion" is an integer here, 1 or 2, while the structure table keeps the same idea as the
  // text "I" or "F". Code that compares rows of the two tables has to convert between them.
  t.FieldDefs.Clear();
  entero(t, "Barra");
  t.FieldDefs.Add("Seccion", TipoCampo::ftInteger, ui::Admite::entero_entre(1, 2));  // bar end
  for (const char* c : {"N_kN", "Vy_kN", "Vz_kN", "Mx_kNm", "My_kNm", "Mz_kNm", "Nombre_Sec", "X_m",
                        "Y_m", "Z_m", "TipoBarra"})
    texto(t, c);
  entero(t, "Vano");
  texto(t, "NumViga");
  texto(t, "Grupo");
  t.CreateDataSet();
}

void define_tabla_desplazamientos(ui::DataSet& t) {
  t.FieldDefs.Clear();
  entero(t, "Nudo");
  for (const char* c : {"X [m]", "Y [m]", "Z [m]", "ux [mm]", "uy [mm]", "uz [mm]", "ThetaX [mrad]",
                        "ThetaY [mrad]", "ThetaZ [mrad]"})
    texto(t, c);
  t.CreateDataSet();
}

void define_tabla_reacciones(ui::DataSet& t) {
  t.FieldDefs.Clear();
  entero(t, "Apoyo");
  entero(t, "Nudo", 0);  // this table counts the nodes from 0
  for (const char* c : {"X [m]", "Y [m]", "Z [m]", "Fx [kN]", "Fy [kN]", "Fz [kN]", "Mx [kNm]",
                        "My [kNm]", "Mz [kNm]"})
    texto(t, c);
  t.CreateDataSet();
}

void define_tabla_momentos_vigas(ui::DataSet& t) {
  t.FieldDefs.Clear();
  entero(t, "Viga");
  t.FieldDefs.Add("x [m]", TipoCampo::ftFloat, ui::Admite::no_negativo());  // from the beam's start
  texto(t, "Md (+) [kNm]");
  texto(t, "Md (-) [kNm]");
  entero(t, "Vano");
  t.CreateDataSet();
}

void define_tabla_envolvente(ui::DataSet& t) {
  t.FieldDefs.Clear();
  // The columns follow the shared list CamposResultadosEnvolvente, so a field added there appears
  // here as text unless its name is added to the test below.
  for (const char* c : CamposResultadosEnvolvente) {
    const std::string nombre = c;
    if (nombre == "Barra" || nombre == "Vano")
      entero(t, c);
    else
      texto(t, c);
  }
  t.CreateDataSet();
}

void llena_tabla_estructura(const TEstructura& e, ui::DataSet& t) {
  vacia(t);
  for (int i = 0; i < e.Barras.longitud(); ++i) {
    const TBarra& b = e.Barras[i];
    std::string tipo, vano, viga;
    // The classification belongs to the bar, so it is done once and both end rows repeat it.
    clasifica(b, tipo, vano, viga);
    for (int extremo = 0; extremo < 2; ++extremo) {
      const bool inicial = extremo == 0;
      const TNudo& n = inicial ? b.NudoI : b.NudoF;
      // Row "I" shows the second section entry, row "F" the last.
      const TSeccion* s = entrada_seccion(b, inicial ? 1 : 1 << 30);
      // Stations 1 and 2 matter only when the section has no parts; otherwise the figures come
      // from the section entry `s`.
      const Propiedades p = propiedades(b, s, inicial ? 1 : 2);
      t.Append();
      t.FieldByName("Barra").SetAsInteger(i + 1);
      t.FieldByName("Seccion").SetAsString(inicial ? "I" : "F");
      t.FieldByName("X_m").SetAsString(formatea_fijo(n.X, 3));
      t.FieldByName("Y_m").SetAsString(formatea_fijo(n.Y, 3));
      t.FieldByName("Z_m").SetAsString(formatea_fijo(n.Z, 3));
      t.FieldByName("Area [m2]").SetAsString(formatea_fijo(p.area, 3));
      t.FieldByName("It [m4]").SetAsString(formatea_fijo(p.torsion, 5));
      t.FieldByName("Iy [m4]").SetAsString(formatea_fijo(p.iy, 5));
      t.FieldByName("Iz [m4]").SetAsString(formatea_fijo(p.iz, 5));
      // The division by 1e6 takes kN/m2 to GPa: 35,000,000 kN/m2 is shown as 35.000.
      t.FieldByName("E [GPa]").SetAsString(formatea_fijo(b.E / 1e6, 3));
      t.FieldByName("G [GPa]").SetAsString(formatea_fijo(b.G / 1e6, 3));
      t.FieldByName("Nombre_Sec.").SetAsString(nombre_seccion(b, inicial));
      t.FieldByName("TipoBarra").SetAsString(tipo);
      t.FieldByName("Vano").SetAsString(vano);
      t.FieldByName("NumViga").SetAsString(viga);
      // Length and angle belong to the whole bar, so the "F" row shows "-". Code that reads these
      // columns as numbers must expect that text.
      t.FieldByName("L Barra [m]").SetAsString(inicial ? formatea_fijo(b.Longitud, 3) : "-");
      t.FieldByName("Angulo Barra [grd s.]")
          .SetAsString(inicial ? formatea_fijo(b.Alfa * 180.0 / std::numbers::pi, 3) : "-");
      t.Post();
    }
  }
  t.First();
}

void llena_tabla_esfuerzos(const TEstructura& e, ui::DataSet& t) {
  static constexpr const char* Campos[6] = {"N_kN", "Vy_kN", "Vz_kN", "Mx_kNm", "My_kNm", "Mz_kNm"};
  vacia(t);
  for (int i = 0; i < e.Barras.longitud(); ++i) {
    const TBarra& b = e.Barras[i];
    std::string tipo, vano, viga;
    clasifica(b, tipo, vano, viga);
    for (int extremo = 0; extremo < 2; ++extremo) {
      const TNudo& n = extremo == 0 ? b.NudoI : b.NudoF;
      t.Append();
      t.FieldByName("Barra").SetAsInteger(i + 1);
      t.FieldByName("Seccion").SetAsInteger(extremo + 1);
      for (int j = 0; j < 6; ++j) {
        // The matrix holds the six forces of the first end and then those of the second: My at the
        // second end is 6 * 1 + 4, row 10. The order of Campos must match that layout.
        const double valor = esfuerzo(b, 6 * extremo + j);
        t.FieldByName(Campos[j]).SetAsString(formatea_fijo(valor, 3));
      }
      t.FieldByName("Nombre_Sec").SetAsString(nombre_seccion(b, extremo == 0));
      t.FieldByName("X_m").SetAsString(formatea_fijo(n.X, 3));
      t.FieldByName("Y_m").SetAsString(formatea_fijo(n.Y, 3));
      t.FieldByName("Z_m").SetAsString(formatea_fijo(n.Z, 3));
      t.FieldByName("TipoBarra").SetAsString(tipo);
      t.FieldByName("Vano").SetAsString(vano);
      t.FieldByName("NumViga").SetAsString(viga);
      t.FieldByName("Grupo").SetAsString(b.Grupo);
      t.Post();
    }
  }
  t.First();
}

void llena_tabla_desplazamientos(const TEstructura& e, ui::DataSet& t) {
  // The order of these names is the order of the node's displacement components, which the loop
  // below takes by index.
  static constexpr const char* Campos[6] = {"ux [mm]",       "uy [mm]",       "uz [mm]",
                                            "ThetaX [mrad]", "ThetaY [mrad]", "ThetaZ [mrad]"};
  vacia(t);
  for (int i = 0; i < e.Nudos.longitud(); ++i) {
    const TNudo& n = e.Nudos[i];
    t.Append();
    t.FieldByName("Nudo").SetAsInteger(i + 1);
    t.FieldByName("X [m]").SetAsString(formatea_fijo(n.X, 2));
    t.FieldByName("Y [m]").SetAsString(formatea_fijo(n.Y, 2));
    t.FieldByName("Z [m]").SetAsString(formatea_fijo(n.Z, 2));
    // One factor serves both halves, metres to millimetres and radians to milliradians: 0.01234 is
    // shown as 12.34.
    for (int j = 0; j < 6; ++j)
      t.FieldByName(Campos[j]).SetAsString(formatea_fijo(componente_nudo(n, j) * 1000.0, 2));
    t.Post();
  }
  t.First();
}

void escribe_tabla_reacciones(const TEstructura& e, ui::DataSet& t, std::array<double, 6>& sumas) {
  static constexpr const char* Campos[6] = {"Fx [kN]",  "Fy [kN]",  "Fz [kN]",
                                            "Mx [kNm]", "My [kNm]", "Mz [kNm]"};
  // The totals start from zero on each call, so the caller need not clear the array and nothing
  // builds up between hypotheses.
  sumas.fill(0.0);
  vacia(t);
  int apoyo = 0;
  for (int i = 0; i < e.Nudos.longitud(); ++i) {
    const TNudo& n = e.Nudos[i];
    // Supported: a restraint of ux, uz or the rotation about y.
    if (n.Muelles[0] == 0.0 && n.Muelles[2] == 0.0 && n.Muelles[4] == 0.0) continue;
    t.Append();
    // Supports are numbered as they are found, so the number has no fixed link to the node; a node
    // skipped by the test above uses none.
    t.FieldByName("Apoyo").SetAsInteger(++apoyo);
    // The node that the displacement table shows as 7 is 6 here.
    t.FieldByName("Nudo").SetAsInteger(i);
    t.FieldByName("X [m]").SetAsString(formatea_fijo(n.X, 2));
    t.FieldByName("Y [m]").SetAsString(formatea_fijo(n.Y, 3));
    t.FieldByName("Z [m]").SetAsString(formatea_fijo(n.Z, 3));
    for (int j = 0; j < 6; ++j) {
      t.FieldByName(Campos[j]).SetAsString(formatea_fijo(n.Reacciones[j], 3));
      // The sums take the unrounded reactions, so a total can differ in its last decimal from the
      // sum of the figures shown. Nodes that were skipped add nothing.
      sumas[j] += n.Reacciones[j];
    }
    t.Post();
  }
  t.First();
}

}  // namespace bridges::beam
