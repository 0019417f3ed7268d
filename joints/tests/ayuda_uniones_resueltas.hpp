#pragma once
// Whole joints as a user defines them, on the joint data module's fixture: the real bolt and steel
// lists of the program folder (grade 8.8 bolts, S 275 steel), a rolled profile entered with its
// catalogue values, the end plate or cover plates, the bolt rows with their geometry, the design
// forces, and for the composite joints the reinforcement and the slab. `resuelve` builds the
// compatibility model of the joint and solves it.
//
// Units: forces kN, moments kNm, input lengths mm, lever arms z in m positive below the base
// profile's centroid. A negative My,Ed puts the top of the joint in tension.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "joints/matriz_compatibilidad.hpp"
#include "joints/tests/ayuda_uniones.hpp"

class PruebaUnionResuelta : public PruebaUniones {
 protected:
  void SetUp() override {
    PruebaUniones::SetUp();
    // Grade 8.8, as the bolt-grade combo sets it.
    joints::FubTornillo = 800;
    joints::FybTornillo = 640;
    vista.Combos[1] = "S-275";
    vista.Combos[3] = "S-275";
    vista.Combos[4] = "A8.8";
    vista.Combos[5] = "B-500-S";
    vista.Combos[6] = "HA-30";
    dm->CreaListaAceros();
    dm->CreaListaTornillos();
    for (int i = 0; i < dm->ListaTR.Count(); ++i)
      if (dm->ListaTR.GetItem(i)->d == 20) m20 = dm->ListaTR.GetItem(i);
    ASSERT_NE(m20, nullptr);
    ASSERT_EQ(m20->As, 245);
    ASSERT_NE(dm->ListaAceros.BuscaPorNombre(dm->ObtenClaveAceroPerfil()), nullptr)
        << dm->ObtenClaveAceroPerfil();
    ASSERT_NE(dm->ListaAceros.BuscaPorNombre(kAceroChapa), nullptr);
    ft = m20->CalculaResTraccion();
    fy_perfil = dm->ListaAceros.BuscaPorNombre(dm->ObtenClaveAceroPerfil())->fy;
    dm->SolicitacionesUnion.X = 1;
    dm->SolicitacionesUnion.GammaMed = 1.4;
  }

  // h, b, tw, tf, hi (mm), A (cm²), Wy (cm³); r (mm) and Avz (cm²) where given.
  void perfil(const std::string& nombre, double h, double b, double tw, double tf, double hi,
              double A, double W, double r = 0, double Avz = 0) {
    joints::TPerfil p;
    p.Nombre = nombre;
    p.Real[2] = h, p.Real[3] = b, p.Real[4] = tw, p.Real[5] = tf, p.Real[6] = r, p.Real[9] = hi;
    p.Real[8] = A, p.Real[17] = W, p.Real[19] = Avz;
    dm->ListaPerfiles.Add(std::move(p));
    vista.Combos[2] = nombre;
  }
  void ipe400() { perfil("IPE 400", 400, 180, 8.6, 13.5, 331, 84.5, 1160, 21, 42.7); }
  void heb300() { perfil("HEB 300", 300, 300, 11, 19, 208, 149, 1680, 27, 47.4); }

  joints::TNivel_TR* nivel(int mensaje, double ny, double nz, double pz, double z) {
    auto n = std::make_unique<joints::TNivel_TR>();
    n->Nombre = app::MensajesUniones[mensaje];
    n->Tornillo = m20;
    n->ny = ny, n->nz = nz, n->pz = pz, n->z = z;
    n->AlphaK1Perfil = n->AlphaK1Cubrejuntas = n->AlphaK1Interior = n->BetaLj = 1;
    joints::TNivel_TR* r = n.get();
    dm->ListaNivelesTR.Add(std::move(n));
    return r;
  }
  void solicitaciones(double NEd, double VEd, double MEd) {
    dm->SolicitacionesUnion.NEd = NEd;
    dm->SolicitacionesUnion.VEd = VEd;
    dm->SolicitacionesUnion.MEd = MEd;
    dm->UnionCargada = true;
  }
  // The end plate b x h x t (S 275) with its welds and friction factor.
  void chapa_frontal(double b, double h, double t, double af) {
    auto& ch = dm->ChapaUnion;
    ch.Nombre = "Chapa frontal";
    ch.b = b, ch.h = h, ch.t = t, ch.af = af, ch.aw = af, ch.mu = 0.3;
    ch.ClaveAcero = kAceroChapa;
  }
  // The six strips of the base profile (the member-part tables read them).
  void discretiza() { dm->CreaDiscretizacion(); }

  // IPE 400 with an extended end plate 200 x 600 x 20 (S 275): R1 in the projection 50 mm above
  // the top flange, R2 below it, group R3 of two rows at 90 mm; two bolts a row.
  void prepara_fb() {
    vista.Tipo = joints::kUnionFB;
    ipe400();
    nivel(49, 2, 1, 0, -250)->mz = 50;
    nivel(50, 2, 1, 0, -130);
    nivel(51, 2, 2, 90, -40);
    chapa_frontal(200, 600, 20, 5);
    dm->Zsup = 100, dm->Zcdg = 300;
    discretiza();
    solicitaciones(0, 150, -200);
  }

  // IPE 400 with a flush end plate 180 x 400 x 20: two rows at the top, two at the bottom.
  void prepara_f00b(int tipo = joints::kUnionF00B) {
    vista.Tipo = tipo;
    ipe400();
    nivel(74, 2, 2, 80, -140);
    nivel(75, 2, 2, 80, 60);
    chapa_frontal(180, 400, 20, 5);
    discretiza();
    solicitaciones(0, 120, -150);
  }

  // The flush end plate of a composite beam: F00B plus four bars Ø16 B 500 S, 60 mm above the
  // top flange.
  void prepara_f00bc() {
    prepara_f00b(joints::kUnionF00BC);
    auto& a = dm->ArmaduraPasiva;
    a.n = 4, a.Diametro = 16, a.z = 60;
    a.AceroArmadura = "B-500-S", a.Hormigon = "HA-30";
  }

  // IPE 400 with two single bolt rows (F10B), a stiffener 10 mm thick.
  void prepara_f10b() {
    vista.Tipo = joints::kUnionF10B;
    ipe400();
    nivel(49, 2, 1, 0, -150);
    nivel(50, 2, 1, 0, -60);
    chapa_frontal(180, 450, 20, 5);
    dm->RefuerzoChapa.t = 10;
    discretiza();
    solicitaciones(0, 40, -100);
  }

  // HEB 300 spliced with cover plates (S 275): flange rows 2 x 2 bolts, web three rows at 70 mm
  // of two bolts along the member; bearing and long-joint factors 1.
  void prepara_l00b(int tipo = joints::kUnionL00B) {
    vista.Tipo = tipo;
    heb300();
    joints::TNivel_TR* w = nivel(79, 0, 3, 70, 0);
    w->nx = 2, w->ex = 40, w->px = 70, w->ez = 40;
    joints::TNivel_TR* f = nivel(80, 2, 0, 0, 0);
    f->nx = 2, f->ex = 40, f->px = 70, f->ey = 40, f->py0 = 150;
    for (const auto& [nombre, b, h, t] :
         std::vector<std::tuple<const char*, double, double, double>>{
             {"Alma", 220, 200, 10}, {"Alas exteriores", 220, 300, 15},
             {"Alas interiores", 220, 124.75, 12}}) {
      joints::TChapa c;
      c.Nombre = nombre;
      c.b = b, c.h = h, c.t = t, c.mu = 0.3;
      c.ClaveAcero = kAceroChapa;
      dm->ListaCubrejuntas.Add(std::move(c));
    }
    dm->g = 10;
    solicitaciones(200, 150, 120);
  }

  // The splice of a composite beam: L00B plus a slab 1000 x 120 over 300 x 60 (HA-30, m 7),
  // cut into 4 + 6 strips, and four bars Ø16 B 500 S, 60 mm above the top flange; sagging.
  void prepara_l00bc() {
    prepara_l00b(joints::kUnionL00BC);
    auto& a = dm->ArmaduraPasiva;
    a.n = 4, a.Diametro = 16, a.z = 60;
    a.b = 1000, a.h = 120, a.b1 = 300, a.h1 = 60, a.m = 7, a.disc = 4;
    a.AceroArmadura = "B-500-S", a.Hormigon = "HA-30";
    solicitaciones(-100, 150, 150);
  }

  const joints::TLnCompatibilidad& L(const std::string& nombre) {
    const joints::TLnCompatibilidad* l = joints::MatrizCompatibilidad->BuscaLinea(nombre);
    EXPECT_NE(l, nullptr) << nombre;
    static const joints::TLnCompatibilidad vacia;
    return l != nullptr ? *l : vacia;
  }

  // Builds and solves the current joint; the solution must be accepted.
  void resuelve() {
    dm->CreaMatrizCompatibilidad();
    ASSERT_GT(joints::MatrizCompatibilidad->Count(), 0);
    joints::resuelve_mat_compatibilidad();
    ASSERT_TRUE(joints::CompatibilidadResuelta);
  }

  static constexpr const char* kAceroChapa = "S 275t40";
  joints::TTornilloTR* m20 = nullptr;
  double ft = 0, fy_perfil = 0;
};
