// The template material files of the program folder's "Materiales", which the creation of a work
// folder copies into every project. They are written by the suite's own writer from its standard
// laws, so that they always match the material file format.
//
// Values (EN 1992-1-1 and EN 1993-1-1; stresses in the files in kN/m2):
//  - "HA-25" ... "HA-50": parabola-rectangle laws of concrete of fck 25 to 50 MPa (3.1.7): eps_c2
//    0.002, eps_cu2 0.0035, exponent 2, modulus Ecm = 22 (fcm/10)^0.3 GPa; design laws with
//    alpha_cc = 1.0 and gamma_c = 1.5 (fcd = fck / 1.5), coef_auxiliar 1.0 (alpha_cc),
//    coef_parcial 1.5; specific weight 25 kN/m3 (the default of a name beginning with "H").
//  - "B-400-S", "B-500-S": reinforcing steels of fyk 400 and 500 MPa, Es = 200 GPa, the suite's
//    standard bilinear steel law with a horizontal top branch up to 10 per mille in tension and
//    compression, design values with gamma_s = 1.15 (fyd = fyk / 1.15), coef_auxiliar 1.0,
//    coef_parcial 1.15; specific weight 78.5 kN/m3 (default of a name beginning with "B").
//  - "ficticio": the law of the pivot fibre of the sections. A very soft linear law (modulus
//    1 kN/m2, so it carries no force worth counting) whose compression branch ends, as a failure
//    strain, at -0.002 (eps_c2 of the parabola-rectangle law): placed at 3/7 of the depth it is
//    the pivot of a section in compression. Its tension branch does not limit the section.
//  - "LinealHormLosa", "LinealHormViga": linear elastic concrete of the slab (C30/37, Ecm =
//    32.8 GPa) and of the beams (C40/50, Ecm = 35.2 GPa), without failure strains; resistencia
//    fck, coefficients 1.0, specific weight 25 kN/m3.
//  - "Lineal200GPa": linear elastic steel, E = 200 GPa, standing for reinforcement in linear
//    analyses: resistencia 500 MPa, no specific weight of its own (0, the default of its name).
//  - "Lineal200GPaAcero": the same modulus for structural steel: resistencia 355 MPa (S 355),
//    specific weight 78.5 kN/m3.
//  - "S-275", "S-355": structural steels of fy 275 and 355 MPa (3.2.1, nominal thickness up to 40 mm),
//    E = 210 GPa (3.2.6), elastic-perfectly plastic up to the ultimate strain 15 fy/E (the minimum
//    ratio eps_u/eps_y of 3.2.2(1)), gamma_M0 = 1.0; specific weight 78.5 kN/m3. The default
//    sections of the program folder are made of "S-275".
//  The linear laws are straight from -0.1 to 0.1 (both branches), beyond any strain of a section.

#include <string>

#include "section/hormigon.hpp"
#include "section/materiales.hpp"

namespace {

constexpr double kDeformacionLineal = 0.1;

// A linear elastic law of modulus E (kN/m2) that limits no section.
void define_lineal(TMateriales& m, int n, const std::string& nombre, double E, double resistencia,
                   double peso) {
  ecuacion_constitutiva& ley = m.leyes[n];
  ley = ecuacion_constitutiva{};
  ley.nombre = nombre;
  ley.modulo = E;
  ley.resistencia = resistencia;
  ley.num_puntos_compresion = 2;
  ley.deformaciones_compresion[1] = -kDeformacionLineal;
  ley.tensiones_compresion[1] = -E * kDeformacionLineal;
  ley.num_puntos_traccion = 2;
  ley.deformaciones_traccion[1] = kDeformacionLineal;
  ley.tensiones_traccion[1] = E * kDeformacionLineal;
  ley.rotura_compresion = false;
  ley.rotura_traccion = false;
  ley.coef_auxiliar = 1.0;
  ley.coef_parcial = 1.0;
  ley.peso_especifico = peso;
}

double modulo_hormigon(double fck) {
  THormigon h;
  h.fck = fck;
  return h.CalculaEcm(28.0) * 1e6;
}

}  // namespace

void escribe_hormigones_y_aceros_plantilla(TMateriales& m, int& n, int fck_maxima,
                                          double gamma_c, double gamma_s) {
  for (int fck = 25; fck <= fck_maxima; fck += 5) {
    ++n;
    m.DefineHormigonParabolaRectangulo(n, "", fck, gamma_c, 1.0);
    m.leyes[n].coef_auxiliar = 1.0;
    m.leyes[n].coef_parcial = gamma_c;
    m.EscribeMaterial(n);
  }

  for (int fyk : {400, 500}) {
    ++n;
    m.leyes[n].nombre = "B-" + std::to_string(fyk) + "-S";
    m.DefineAceroArmaduraB(n, "", 200000.0, fyk / gamma_s, 10.0, gamma_s);
    m.leyes[n].coef_auxiliar = 1.0;
    m.leyes[n].coef_parcial = gamma_s;
    m.EscribeMaterial(n);
  }
}

void escribe_materiales_plantilla(const std::string& carpeta) {
  TMateriales m;
  m.carpeta = carpeta;
  int n = 0;
  escribe_hormigones_y_aceros_plantilla(m, n, 50, 1.5, 1.15);

  ++n;
  define_lineal(m, n, "ficticio", 1.0, 0.0, 0.0);
  ecuacion_constitutiva& ficticio = m.leyes[n];
  ficticio.deformaciones_compresion[1] = -0.002;
  ficticio.tensiones_compresion[1] = -0.002;
  ficticio.rotura_compresion = true;
  m.EscribeMaterial(n);

  ++n;
  define_lineal(m, n, "LinealHormLosa", modulo_hormigon(30.0), 30000.0, 25.0);
  m.EscribeMaterial(n);
  ++n;
  define_lineal(m, n, "LinealHormViga", modulo_hormigon(40.0), 40000.0, 25.0);
  m.EscribeMaterial(n);
  ++n;
  define_lineal(m, n, "Lineal200GPa", 2e8, 500000.0, 0.0);
  m.EscribeMaterial(n);
  ++n;
  define_lineal(m, n, "Lineal200GPaAcero", 2e8, 355000.0, 78.5);
  m.EscribeMaterial(n);

  for (int fy : {275, 355}) {
    constexpr double kModuloAcero = 210000.0;  // MPa
    constexpr double kRelacionDeformacionUltima = 15.0;
    const double eps_u = kRelacionDeformacionUltima * fy / kModuloAcero * 1000.0;  // per mille
    ++n;
    m.leyes[n].nombre = "S-" + std::to_string(fy);
    m.DefineAceroArmaduraFy(n, kModuloAcero, fy, 1.0, eps_u, eps_u, 1.0);
    m.leyes[n].coef_auxiliar = 1.0;
    m.leyes[n].coef_parcial = 1.0;
    m.leyes[n].peso_especifico = 78.5;
    m.EscribeMaterial(n);
  }
}
