// The joint drawings of the bolted-joint frame: the service section of an end-plate joint (parts,
// positions and laws for each kind of addition, checked against a hand sketch in metres with z
// down from the profile's centroid), its renewal at every drawing and its use by the joint
// calculation, and the pictures on the canvas display list (plate outline, bolts by mode, the
// splice's flanges of thickness tf, the pinned joint). Joints are defined by hand on the
// resolved-joint fixture; laws start from the suite's data/Materiales/S-275.MAT.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "joints/matriz_compatibilidad.hpp"
#include "joints/ventanas/marco_uniones.hpp"
#include "joints/ventanas/tests/ayuda_marco_uniones.hpp"
#include "section/hormigon.hpp"
#include "section/seccion.hpp"
#include "ventanas_comunes/dibujo_imagen.hpp"

namespace {

constexpr double kTol = 1e-9;

class DibujoUniones : public PruebaMarcoUnion {
 protected:
  void SetUp() override {
    PruebaMarcoUnion::SetUp();
    marco->CarpetaProyectoActual = CarpetaPrograma + "\\";
  }
  // The fixture's joint as the frame shows it, with the profile row of Distancias2 written.
  void muestra_union() {
    PruebaMarcoUnion::muestra_union();
    if (dm->Distancias2->RecordCount() == 0) {
      dm->Distancias2->Append();
      dm->Distancias2->Fields[0].SetAsString("Perfil base");
      dm->Distancias2->Post();
    }
  }
  // Two bolts a row at X = ±50 mm, Y = Zcdg + z (+ pz for the second bolt of a group).
  void coordenadas() {
    for (int i = 0; i < dm->ListaNivelesTR.Count(); ++i) {
      joints::TNivel_TR& n = *dm->ListaNivelesTR.GetItem(i);
      n.ey = 50, n.py = 100, n.my = 40;
      for (int k = 0; k < static_cast<int>(n.nz); ++k)
        for (const double x : {-50.0, 50.0})
          n.Coordenadas.Add(joints::TXYZ{x, dm->Zcdg + n.z + k * n.pz, 0});
    }
  }
  // IPE 400, plate top edge 100 mm above the top flange: z_ref = 0.1 + 0.2 m. Rows at Y = 50
  // and 170 mm, two bolts each.
  void union_simple(int tipo = joints::kUnionF00B) {
    vista.Tipo = tipo;
    ipe400();
    dm->Zsup = 100, dm->Zcdg = 300;
    nivel(74, 2, 1, 0, -250);
    nivel(75, 2, 1, 0, -130);
    chapa_frontal(180, 600, 20, 5);
    coordenadas();
    dm->UnionCargada = true;
    muestra_union();
  }
  TSeccion& seccion() {
    EXPECT_NE(dm->SeccionUnion, nullptr);
    return *dm->SeccionUnion;
  }
  static void limites(const TSeccion& s, int n, double& ymin, double& ymax, double& zmin,
                      double& zmax) {
    s.CalculaLimitesParte(n, ymin, ymax, zmin, zmax);
  }
  const std::vector<ui::Trazo>& trazos() {
    return marco->Image2->Picture.Bitmap()->Canvas()->dibujo().trazos;
  }
  int cuenta(ui::Orden orden, ui::TColor color = ui::clNone) {
    int n = 0;
    for (const ui::Trazo& t : trazos())
      if (t.orden == orden && (color == ui::clNone || t.pluma.Color == color)) ++n;
    return n;
  }
  // Whether a line between the two world points (in either sense) was drawn with the mapping.
  bool hay_linea(double s, double ox, double oy, double x1, double y1, double x2, double y2) {
    int c1 = 0, f1 = 0, c2 = 0, f2 = 0;
    convierte_a_pixeles(c1, f1, x1, y1, s, ox, oy);
    convierte_a_pixeles(c2, f2, x2, y2, s, ox, oy);
    const ui::Punto a{c1, f1}, b{c2, f2};
    for (const ui::Trazo& t : trazos())
      if (t.orden == ui::Orden::LineTo &&
          ((t.puntos[0] == a && t.puntos[1] == b) || (t.puntos[0] == b && t.puntos[1] == a)))
        return true;
    return false;
  }

};

TEST_F(DibujoUniones, SinRefuerzoNiLosaLaSeccionEsElPerfilYUnaBarraPorTornillo) {
  union_simple();
  marco->DibujaUnion();
  TSeccion& s = seccion();
  ASSERT_EQ(s.datos.num_partes, 5);

  const parte& perfil = s.datos.partes[1];
  EXPECT_EQ(perfil.material, "S-275");
  EXPECT_EQ(perfil.ley, 1);
  double ymin, ymax, zmin, zmax;
  limites(s, 1, ymin, ymax, zmin, zmax);
  EXPECT_NEAR(ymin, -0.09, kTol);
  EXPECT_NEAR(ymax, 0.09, kTol);
  EXPECT_NEAR(zmin, -0.2, kTol);
  EXPECT_NEAR(zmax, 0.2, kTol);
  EXPECT_EQ(perfil.y[perfil.num_puntos], perfil.y[1]);  // closed outline
  EXPECT_EQ(perfil.z[perfil.num_puntos], perfil.z[1]);

  // z_ref = 0.3 m: rows at 0.05 - 0.3 and 0.17 - 0.3.
  const double d = std::sqrt(4 * 245 / std::numbers::pi) / 1000;
  const double ys[] = {-0.05, 0.05, -0.05, 0.05}, zs[] = {-0.25, -0.25, -0.13, -0.13};
  for (int j = 0; j < 4; ++j) {
    SCOPED_TRACE(j);
    const parte& b = s.datos.partes[2 + j];
    EXPECT_EQ(b.tipo, u'P');
    EXPECT_EQ(b.num_barras, 1);
    EXPECT_NEAR(b.diametro, d, kTol);
    EXPECT_NEAR(b.y[1], ys[j], kTol);
    EXPECT_NEAR(b.z[1], zs[j], kTol);
    EXPECT_EQ(b.material, "elsTR");
    EXPECT_EQ(b.ley, 2);
  }

  // Laws 1 and 2: S-275 with their branches' end points changed; no law 3.
  const auto& l1 = s.materiales.leyes[1];
  const auto& l2 = s.materiales.leyes[2];
  EXPECT_EQ(l1.nombre, "elsPerfil");
  EXPECT_EQ(l2.nombre, "elsTR");
  for (const auto* l : {&l1, &l2}) {
    EXPECT_EQ(l->num_puntos_compresion, 2);
    EXPECT_EQ(l->num_puntos_traccion, 2);
    EXPECT_EQ(l->deformaciones_compresion[1], -0.04);
    EXPECT_EQ(l->tensiones_compresion[1], -8000000);
    EXPECT_EQ(l->deformaciones_compresion[0], 0);  // the first points keep the file's
    EXPECT_EQ(l->resistencia, 8000000);
    EXPECT_EQ(l->coef_auxiliar, 1.0);
    EXPECT_EQ(l->coef_parcial, 1.0);
    EXPECT_EQ(l->modulo, 210000000);  // as in the file
  }
  EXPECT_EQ(l1.deformaciones_traccion[1], 0.1);
  EXPECT_EQ(l1.tensiones_traccion[1], 0);
  EXPECT_EQ(l2.deformaciones_traccion[1], 0.04);
  EXPECT_EQ(l2.tensiones_traccion[1], 8000000);
  EXPECT_TRUE(s.materiales.leyes[3].nombre.empty());
}

TEST_F(DibujoUniones, RigidizadoresYCartelaSeColocanSegunElTipoDeUnion) {
  // IPE 400: b 180, tw 8.6, r 21, hi 331. z_ref = 0.3 m.
  struct Caso {
    int tipo;
    double t, z, hc;
    const char* material;
    std::vector<std::vector<double>> partes;  // ymin, ymax, zmin, zmax of each added part
  };
  const double c = (180 + 8.6) / 4000, a = (180 - 8.6) / 4000;
  const std::vector<Caso> casos = {
      {joints::kUnionF00B, 10, 130, 0, "elsPerfil",
       {{-c - a, -c + a, -0.17, -0.16}, {c - a, c + a, -0.17, -0.16}}},
      {joints::kUnionF10B, 10, 0, 0, "S-275", {{-0.0136, -0.0036, -0.1445, 0.1445}}},
      {joints::kUnionF20B, 12, 500, 150, "elsPerfil", {{-0.006, 0.006, 0.2, 0.35}}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.tipo);
    dm->ListaNivelesTR.Clear();
    dm->ListaPerfiles.Clear();
    union_simple(k.tipo);
    dm->RefuerzoChapa.t = k.t, dm->RefuerzoChapa.z = k.z, dm->RefuerzoChapa.hc = k.hc;
    marco->DibujaUnion();
    TSeccion& s = seccion();
    ASSERT_EQ(s.datos.num_partes, 5 + static_cast<int>(k.partes.size()));
    for (size_t i = 0; i < k.partes.size(); ++i) {
      const int n = 6 + static_cast<int>(i);
      double ymin, ymax, zmin, zmax;
      limites(s, n, ymin, ymax, zmin, zmax);
      EXPECT_NEAR(ymin, k.partes[i][0], kTol);
      EXPECT_NEAR(ymax, k.partes[i][1], kTol);
      EXPECT_NEAR(zmin, k.partes[i][2], kTol);
      EXPECT_NEAR(zmax, k.partes[i][3], kTol);
      EXPECT_EQ(s.datos.partes[n].material, k.material);
      EXPECT_EQ(s.datos.partes[n].ley, 1);
    }
  }
}

TEST_F(DibujoUniones, LaLosaQuedaSobreLaChapaConSusBarrasYSuLeyDeHormigon) {
  union_simple(joints::kUnionF00BC);
  auto& a = dm->ArmaduraPasiva;
  a.b = 1000, a.h = 120, a.n = 2.7, a.Diametro = 16, a.z = 40;
  marco->DibujaUnion();
  TSeccion& s = seccion();
  // Profile, four bolts, slab, two bars (2.7 truncated, spaced as 2.7 bars).
  ASSERT_EQ(s.datos.num_partes, 8);
  const parte& losa = s.datos.partes[6];
  EXPECT_EQ(losa.ley, 3);
  double ymin, ymax, zmin, zmax;
  limites(s, 6, ymin, ymax, zmin, zmax);
  EXPECT_NEAR(ymin, -0.5, kTol);
  EXPECT_NEAR(ymax, 0.5, kTol);
  EXPECT_NEAR(zmin, -0.42, kTol);
  EXPECT_NEAR(zmax, -0.3, kTol);  // on the plate's top edge
  for (int k = 0; k < 2; ++k) {
    const parte& b = s.datos.partes[7 + k];
    EXPECT_EQ(b.tipo, u'P');
    EXPECT_NEAR(b.diametro, 0.016, kTol);
    EXPECT_NEAR(b.y[1], (1000 / 5.4 - 500 + k * 1000 / 2.7) / 1000, kTol);
    EXPECT_NEAR(b.z[1], -0.34, kTol);  // 40 mm above the slab's lower face
    EXPECT_EQ(b.ley, 2);
    EXPECT_EQ(b.material, "elsTR");
  }

  THormigon h;
  h.fck = 30, h.tipo = 0, h.clase_cemento = u'N';
  const double Ecm = h.CalculaEcm(28);
  const auto& l3 = s.materiales.leyes[3];
  EXPECT_EQ(l3.nombre, "elsHORM");
  EXPECT_EQ(l3.coef_auxiliar, 1.0);
  EXPECT_NEAR(l3.modulo, Ecm * 1e6, 1e-3);
  EXPECT_NEAR(l3.tensiones_compresion[l3.num_puntos_compresion - 1], -1e6, 1e-6);
  EXPECT_NEAR(l3.deformaciones_compresion[l3.num_puntos_compresion - 1], -1 / Ecm, 1e-12);
  EXPECT_EQ(l3.deformaciones_traccion[l3.num_puntos_traccion - 1], 0.008);
  EXPECT_EQ(l3.tensiones_traccion[l3.num_puntos_traccion - 1], 0);
}

TEST_F(DibujoUniones, LaResistenciaDelHormigonEsElNumeroTrasElPrimerGuion) {
  union_simple(joints::kUnionF00BC);
  dm->ArmaduraPasiva.b = 1000, dm->ArmaduraPasiva.h = 120;
  for (const auto& [nombre, fck] : std::vector<std::pair<std::string, double>>{
           {"HA-25", 25}, {" HA-100 ", 100}, {"HA-30-B", -1}, {"HA", -1}}) {
    SCOPED_TRACE(nombre);
    marco->ComboBoxEx6->Text = nombre;
    if (fck < 0) {
      EXPECT_THROW(marco->DibujaUnion(), ErrorConversion);
      continue;
    }
    marco->DibujaUnion();
    THormigon h;
    h.fck = fck, h.tipo = 0, h.clase_cemento = u'N';
    EXPECT_NEAR(seccion().materiales.leyes[3].modulo, h.CalculaEcm(28) * 1e6, 1e-3);
  }
}

TEST_F(DibujoUniones, CadaDibujoRenuevaLaSeccionYSoloCuandoHayUnionQueDibujar) {
  union_simple();
  dm->SeccionUnion = std::make_unique<TSeccion>();
  dm->SeccionUnion->datos.nombre = "anterior";
  marco->DibujaUnion();
  ASSERT_NE(dm->SeccionUnion, nullptr);
  EXPECT_NE(dm->SeccionUnion->datos.nombre, "anterior");
  EXPECT_EQ(dm->SeccionUnion->datos.num_partes, 5);
  dm->ArmaduraPasiva.b = 1000, dm->ArmaduraPasiva.h = 120;
  marco->DibujaUnion();
  EXPECT_EQ(dm->SeccionUnion->datos.num_partes, 6);

  // Nothing is drawn or rebuilt without a joint, while the tables are being filled, or before
  // the profile distances exist.
  const TSeccion* actual = dm->SeccionUnion.get();
  const size_t trazos_antes = trazos().size();
  marco->JvRollOut1->Tag = 0;
  marco->DibujaUnion();
  marco->JvRollOut1->Tag = vista.Tipo;
  dm->UnionCargada = false;
  marco->DibujaUnion();
  dm->UnionCargada = true;
  dm->CargaTablaVacia(*dm->Distancias2);
  marco->DibujaUnion();
  EXPECT_EQ(dm->SeccionUnion.get(), actual);
  EXPECT_EQ(trazos().size(), trazos_antes);

  // A missing profile ends the request with its name and leaves no stale section behind.
  dm->Distancias2->Append();
  dm->Distancias2->Post();
  marco->ComboBoxEx2->Text = "IPE 999";
  try {
    marco->DibujaUnion();
    ADD_FAILURE();
  } catch (const ErrorPeticion& e) {
    EXPECT_STREQ(e.what(), "No se encontró el perfil IPE 999");
  }
  EXPECT_EQ(dm->SeccionUnion, nullptr);
}

TEST_F(DibujoUniones, ElDibujoFrontalContornoDeChapaYTornillosSegunElModo) {
  union_simple();
  struct Caso {
    int modo;
    int circulos;  // bars of the section + the bolts' circles
    int rojos;
  };
  for (const Caso& c : {Caso{-1, 4, 0}, Caso{0, 8, 0}, Caso{1, 12, 0}, Caso{2, 16, 4}}) {
    SCOPED_TRACE(c.modo);
    marco->RadioGroup1->ItemIndex = c.modo;
    marco->DibujaUnion();
    EXPECT_EQ(cuenta(ui::Orden::Ellipse), c.circulos);
    EXPECT_EQ(cuenta(ui::Orden::Ellipse, 255), c.rojos);
  }
  // The plate 180 x 600 from the top edge (z = -0.3) down, fitted to the section's extremes.
  double ymin, ymax, zmin, zmax;
  seccion().CalculaLimites(ymin, ymax, zmin, zmax);
  double s, ox, oy;
  ajusta_escala_imagen(*marco->Image2, s, ox, ymin, ymax, zmin, zmax, oy, 0.15);
  EXPECT_TRUE(hay_linea(s, ox, oy, -0.09, -0.3, 0.09, -0.3));
  EXPECT_TRUE(hay_linea(s, ox, oy, 0.09, -0.3, 0.09, 0.3));
  EXPECT_TRUE(hay_linea(s, ox, oy, 0.09, 0.3, -0.09, 0.3));
  EXPECT_TRUE(hay_linea(s, ox, oy, -0.09, 0.3, -0.09, -0.3));
  EXPECT_EQ(marco->Image2->Picture.Width(), marco->Image2->Width);
}

// The bolts of the drawn section carry load: two rows of two M20 at 100 mm either side of the
// centroid of an IPE 400 under a tension N whose resultant lies 40 mm below it. The profile bears
// no tension, so the rows share N by the lever rule: 70 and 30 kN, 35 and 15 kN a bolt. The force
// is the strain times the modulus of the profile's material (210 000 N/mm², from S-275), while
// the bolts' law has 200 000 N/mm²: the reported forces are 5 % above the shares.
TEST_F(DibujoUniones, LosTornillosDeLaSeccionDeServicioRepartenLaTraccionPorLaPalanca) {
  vista.Tipo = joints::kUnionF00B;
  ipe400();
  dm->Zsup = 100, dm->Zcdg = 300;
  joints::TNivel_TR* arriba = nivel(74, 2, 1, 0, -100);
  joints::TNivel_TR* abajo = nivel(75, 2, 1, 0, 100);
  chapa_frontal(180, 600, 20, 5);
  coordenadas();
  dm->UnionCargada = true;
  muestra_union();
  marco->DibujaUnion();
  constexpr double k = 210.0 / 200.0;
  EXPECT_NEAR(arriba->CalculaFuerzaElastica(seccion(), 0, 100), 25 * k, 1e-3);
  EXPECT_NEAR(abajo->CalculaFuerzaElastica(seccion(), 0, 100), 25 * k, 1e-3);
  EXPECT_NEAR(arriba->CalculaFuerzaElastica(seccion(), 4, 100), 15 * k, 1e-3);
  EXPECT_NEAR(abajo->CalculaFuerzaElastica(seccion(), 4, 100), 35 * k, 1e-3);
}

TEST_F(DibujoUniones, TrasElDibujoElCalculoDeLaUnionFrontalLlenaSusTablasDeServicio) {
  prepara_fb();
  coordenadas();
  muestra_union();
  dm->GuardaTablasVacias();
  marco->DibujaUnion();
  ASSERT_NE(dm->SeccionUnion, nullptr);
  dm->CompruebaDistancias();
  dm->CalculaUnion();
  EXPECT_GT(dm->FB_Rozamiento->RecordCount(), 0);
  EXPECT_GT(dm->FB_Solicitaciones->RecordCount(), 0);
}

// Splices: HEB 300 (h 300, tw 11, tf 19), plates Alma 220 x 200, Alas exteriores 220 x 300 x 15,
// Alas interiores 220 x 124.75 x 12; gap 10. X = 2·220/3.
TEST_F(DibujoUniones, ElEmpalmeDibujaLasAlasConSuEspesorYLasChapasQueTiene) {
  prepara_l00b();
  muestra_union();
  const double X = 2 * 220.0 / 3;
  for (const int chapas : {3, 2}) {
    SCOPED_TRACE(chapas);
    if (chapas == 2) {
      auto resto = std::make_unique<joints::TL_Cubrejuntas>();
      for (int i = 0; i < 2; ++i) resto->Add(*dm->ListaCubrejuntas.GetItem(i));
      dm->ListaCubrejuntas = std::move(*resto);
    }
    marco->DibujaUnion();
    double s, ox, oy;
    ajusta_escala_imagen(*marco->Image2, s, ox, -X, X, -150, 150, oy, 0.15);
    // Inner faces of the flanges at tf, not tw.
    EXPECT_TRUE(hay_linea(s, ox, oy, -X, -131, -5, -131));
    EXPECT_TRUE(hay_linea(s, ox, oy, X, 131, 5, 131));
    EXPECT_FALSE(hay_linea(s, ox, oy, -X, -139, -5, -139));
    const double T = chapas == 3 ? 12 : 0;
    EXPECT_TRUE(hay_linea(s, ox, oy, -5, -131 + T, -5, -100));  // web end above the web plate
    EXPECT_EQ(hay_linea(s, ox, oy, -110, -131, 110, -131), chapas == 3);  // inner plate's edge
    EXPECT_TRUE(hay_linea(s, ox, oy, -110, -165, 110, -165));            // outer plate's edge
    int punteadas = 0;
    for (const ui::Trazo& t : trazos())
      if (t.orden == ui::Orden::LineTo && t.pluma.Style == ui::EstiloPluma::psDot &&
          t.pluma.Color == ui::clGray)
        ++punteadas;
    EXPECT_EQ(punteadas, 2);
  }
}

TEST_F(DibujoUniones, LaUnionArticuladaDibujaCartelasBulonYCortes) {
  vista.Tipo = joints::kUnionP00P;
  for (const auto& [nombre, b, h] : std::vector<std::tuple<const char*, double, double>>{
           {"Cartela interior", 120, 200}, {"Cartelas exteriores", 100, 180}}) {
    joints::TChapa c;
    c.Nombre = nombre, c.b = b, c.h = h, c.t = 10;
    dm->ListaCubrejuntas.Add(std::move(c));
  }
  for (int i = 0; i < 2; ++i) {
    joints::TNivel_TR* n = nivel(i == 0 ? 49 : 50, 1, 1, 0, 0);
    n->mx = 150, n->ez = 60, n->ex = 60;
  }
  dm->UnionCargada = true;
  muestra_union();
  marco->DibujaUnion();
  EXPECT_EQ(cuenta(ui::Orden::Arc), 2);
  for (const ui::Trazo& t : trazos())
    if (t.orden == ui::Orden::Arc) {
      EXPECT_EQ(t.sentido_arco, ui::AD_CLOCKWISE);
    }
  EXPECT_EQ(cuenta(ui::Orden::Ellipse), 1);  // the pin, no bolt
  int ejes = 0;
  for (const ui::Trazo& t : trazos())
    if (t.orden == ui::Orden::LineTo && t.pluma.Style == ui::EstiloPluma::psDashDot &&
        t.pluma.Color == ui::clGray)
      ++ejes;
  EXPECT_EQ(ejes, 2);
  // Gusset edges (4), centre lines (2) and two break symbols of five lines each.
  EXPECT_EQ(cuenta(ui::Orden::LineTo), 4 + 2 + 10);
}

}  // namespace
