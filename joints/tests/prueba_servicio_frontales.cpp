// Bearing, preload and slip tables of the end-plate joints, on solved FB, F00B and F10B joints
// (M20 grade 8.8 bolts, As 245 mm², end plate 20 mm S 275, mu 0.3). By hand: Fp,C = 0.7·800·245
// /1000 = 137.2 -> 137 kN (three digits); Fs,Rd,ser = 137·0.3/1.1 = 37.36 -> 37.4 kN (one friction
// plane, ks = 1); Fb,Rd,max = 2.5·fu·20·20/1.25/1000.
//
// The joint's service section is a small elastic one of two 0.2 x 0.2 m parts (z 0.2 to 0.4 and
// 0 to 0.2, E 2e8 kN/m²): A 0.08 m², centroid 0.2, I = 0.2·0.4³/12; the first part's centroid lies
// 0.1 below, so a bolt d mm deep carries (N/A + (M + 0.1·N)(d/1000 - 0.2)/I)·As/1e6 kN.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/matriz_compatibilidad.hpp"
#include "joints/modulo_uniones.hpp"
#include "joints/tests/ayuda_uniones_resueltas.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_estados_ultimos.hpp"
#include "section/tests/ayuda_seccion.hpp"

namespace {

using joints::texto_resultado;
using Filas = std::vector<std::vector<std::string>>;

constexpr double kPretensado = 137, kDeslizamiento = 37.4;

class PruebaServicioFrontales : public PruebaUnionResuelta {
 protected:
  void SetUp() override {
    PruebaUnionResuelta::SetUp();
    dm->SeccionUnion = std::make_unique<TSeccion>();
    TSeccion& s = *dm->SeccionUnion;
    prueba_motor::ley_lineal(s.materiales.leyes[1], 2e8, 0.1);
    prueba_seccion::anade_rectangulo(s, 1, -0.1, 0.2, 0.2, 0.2);
    prueba_seccion::anade_rectangulo(s, 1, -0.1, 0.0, 0.2, 0.2);
  }

  static double traccion(double M, double N, double d_mm) {
    const double A = 0.08, I = 0.2 * 0.4 * 0.4 * 0.4 / 12, zg = 0.2, e = 0.1;
    return (N / A + (M + N * e) * (d_mm / 1000 - zg) / I) * 245 / 1e6;
  }
  double fb_max() const {
    return 2.5 * dm->ListaAceros.BuscaPorNombre(kAceroChapa)->fu * 20 * 20 / app::GammaM2 / 1000;
  }
  static joints::TLnCompatibilidad& cortante(int k) {
    return *joints::MatrizCompatibilidad->BuscaLinea("TR(V)" + std::to_string(k));
  }
  joints::TNivel_TR& fila(int mensaje) {
    return *dm->ListaNivelesTR.BuscaPorNombre(app::MensajesUniones[mensaje]);
  }
  // Every field of every record, by position.
  static Filas filas(ui::DataSet& t) {
    Filas f;
    t.First();
    while (!t.Eof()) {
      f.emplace_back();
      for (int i = 0; i < t.Fields.Count(); ++i) f.back().push_back(t.Fields[i].AsString());
      t.Next();
    }
    t.First();
    return f;
  }
  static std::vector<std::string> numeros(std::initializer_list<double> v) {
    std::vector<std::string> r;
    for (double x : v) r.push_back(texto_resultado(x));
    return r;
  }
  // A bearing record: rounded ratio shown and judged.
  std::vector<std::string> aplastamiento(const std::string& desc, double f, double beta,
                                         double fv) const {
    const double fb = fb_max() * f * beta;
    const double r = redondea_decimales(2, fv / fb);
    std::vector<std::string> v{desc};
    for (const auto& s : numeros({fb_max(), f, beta, fb, fv, r})) v.push_back(s);
    v.push_back(r < 1 ? "VÁLIDO" : "NO VÁLIDO");
    return v;
  }
  static std::vector<std::string> pretensado(const std::string& desc, double z, double fx) {
    const double r = std::max(fx, 0.0) / kPretensado * 1.1;
    std::vector<std::string> v{desc};
    for (const auto& s : numeros({245, z, fx, kPretensado, r})) v.push_back(s);
    v.push_back(r < 1 ? "VÁLIDO" : "NO VÁLIDO");
    return v;
  }
  static std::vector<std::string> rozamiento(const std::string& desc, double ny, double nz) {
    std::vector<std::string> v{desc};
    for (const auto& s : numeros({kDeslizamiento, ny, nz, kDeslizamiento * ny * nz}))
      v.push_back(s);
    v.push_back("");
    return v;
  }
  void comprueba_resumen(double suma, double VEser) {
    EXPECT_EQ(vista.Edits[1], texto_resultado(suma));
    EXPECT_EQ(vista.Edits[2], texto_resultado(VEser / suma));
    EXPECT_EQ(vista.Edits[3], VEser / suma < 1 ? "VÁLIDO" : "NO VÁLIDO");
  }
};

TEST_F(PruebaServicioFrontales, UnionFBLlenaLasTresTablasYElResumen) {
  prepara_fb();
  resuelve();
  fila(49).AlphaK1Perfil = 0.8;
  fila(50).AlphaK1Perfil = 0.6, fila(50).BetaLj = 0.9;
  fila(51).AlphaK1Perfil = 0.9, fila(51).BetaLj = 0.95;
  for (int k = 1; k <= 4; ++k) ASSERT_GT(cortante(k).Fx(), 0) << k;
  cortante(2).Fx() = 0;  // row 2 carries no shear: no bearing record
  dm->ResultadosServicioFrontales();

  EXPECT_EQ(filas(*dm->FB_Aplastamiento),
            (Filas{aplastamiento("m159 1", 0.8, 1, cortante(1).Fx()),
                   aplastamiento("m159 3", 0.9, 0.95, cortante(3).Fx()),
                   aplastamiento("m159 4", 0.9, 0.95, cortante(4).Fx())}));
  // Service forces: N 0, M = -200/1.4; row 1 at -250 mm, the last row of group 3 at -40 + 90.
  const double M = -200 / 1.4;
  EXPECT_EQ(filas(*dm->FB_Solicitaciones),
            (Filas{pretensado("m159 1", -250, traccion(M, 0, -250)),
                   pretensado("m160 3", 50, traccion(M, 0, 50))}));
  // The slip table lists row 2 as well.
  EXPECT_EQ(filas(*dm->FB_Rozamiento),
            (Filas{rozamiento("m159 1", 2, 1), rozamiento("m159 2", 2, 1),
                   rozamiento("m160 3", 2, 2)}));
  comprueba_resumen(kDeslizamiento * 8, 150 / 1.4);
}

TEST_F(PruebaServicioFrontales, UnionF00BListaLasFilasCargadasDeCadaGrupo) {
  prepara_f00b();
  resuelve();
  std::vector<int> cargadas;
  for (int k = 1; k <= 8; ++k)
    if (cortante(k).Fx() != 0) cargadas.push_back(k);
  ASSERT_EQ(cargadas, (std::vector<int>{1, 2, 4, 5}));  // two rows in each group
  fila(74).AlphaK1Perfil = 0.7;
  dm->ResultadosServicioFrontales();

  EXPECT_EQ(filas(*dm->FB_Aplastamiento),
            (Filas{aplastamiento("TRgr1 fila 1", 0.7, 1, cortante(1).Fx()),
                   aplastamiento("TRgr1 fila 2", 0.7, 1, cortante(2).Fx()),
                   aplastamiento("TRgr2 fila 1", 1, 1, cortante(4).Fx()),
                   aplastamiento("TRgr2 fila 2", 1, 1, cortante(5).Fx())}));
  const double M = -150 / 1.4;
  EXPECT_EQ(filas(*dm->FB_Solicitaciones),
            (Filas{pretensado("m74", -140, traccion(M, 0, -140)),
                   pretensado("m75", 140, traccion(M, 0, 140))}));
  EXPECT_EQ(filas(*dm->FB_Rozamiento), (Filas{rozamiento("m74", 2, 2), rozamiento("m75", 2, 2)}));
  comprueba_resumen(kDeslizamiento * 8, 120 / 1.4);
}

// The first preload row takes NE,ser rounded to a whole kN, the second NEd/GammaMed as it is; a
// row in compression gives a ratio of 0.
TEST_F(PruebaServicioFrontales, UnionF10BAxilDeServicioYFilaComprimida) {
  prepara_f10b();
  resuelve();
  dm->SolicitacionesUnion.NEd = 15.6;
  dm->SolicitacionesUnion.GammaMed = 1.35;
  dm->ResultadosServicioFrontales();
  const double M = -100 / 1.35;
  EXPECT_EQ(filas(*dm->FB_Solicitaciones),
            (Filas{pretensado("m159 1", -150, traccion(M, 12, -150)),
                   pretensado("m159 2", -60, traccion(M, 15.6 / 1.35, -60))}));
  const Filas ap = filas(*dm->FB_Aplastamiento);
  ASSERT_EQ(ap.size(), 2u);  // lines 1 and 3
  EXPECT_EQ(ap[0], aplastamiento("m159 1", 1, 1, cortante(1).Fx()));
  EXPECT_EQ(ap[1], aplastamiento("m159 2", 1, 1, cortante(3).Fx()));

  dm->SolicitacionesUnion.MEd = 100;  // the top rows are now compressed
  dm->ResultadosServicioFrontales();
  const Filas p = filas(*dm->FB_Solicitaciones);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_LT(traccion(100 / 1.35, 12, -150), 0);
  EXPECT_EQ(p[0][5], "0");
  EXPECT_EQ(p[0][6], "VÁLIDO");
}

// Bearing is judged on the ratio rounded to 2 decimals, preload and slip on the ratio itself; a
// ratio of exactly 1 fails.
TEST_F(PruebaServicioFrontales, VeredictosRedondeadosYSinRedondear) {
  enum Comprobacion { kCompruebaAplastamiento, kCompruebaPretensado, kCompruebaRozamiento };
  const struct {
    Comprobacion que;
    double cociente;
    double mostrado;
    bool valido;
  } casos[] = {
      {kCompruebaAplastamiento, 0.994, 0.99, true}, {kCompruebaAplastamiento, 0.996, 1, false},
      {kCompruebaAplastamiento, 1, 1, false},       {kCompruebaPretensado, 0.996, 1, true},
      {kCompruebaPretensado, 1.004, 1, false},      {kCompruebaRozamiento, 0.996, 1, true},
      {kCompruebaRozamiento, 1, 1, false},
  };
  prepara_f10b();
  resuelve();
  const double suma = m20->CalculaResDeslizamiento(0.3) * 4;
  const double por_momento = traccion(1, 0, -150);  // first row, per kNm of service moment
  for (const auto& c : casos) {
    auto& s = dm->SolicitacionesUnion;
    s.GammaMed = 1;
    s.NEd = 0, s.MEd = -10, s.VEd = 10;
    cortante(1).Fx() = 10;
    if (c.que == kCompruebaAplastamiento) cortante(1).Fx() = c.cociente * fb_max();
    if (c.que == kCompruebaPretensado) s.MEd = c.cociente * kPretensado / 1.1 / por_momento;
    if (c.que == kCompruebaRozamiento) s.VEd = c.cociente * suma;
    dm->ResultadosServicioFrontales();

    std::string mostrado, veredicto;
    bool fallo = false;
    if (c.que == kCompruebaAplastamiento) {
      mostrado = filas(*dm->FB_Aplastamiento)[0][6];
      veredicto = filas(*dm->FB_Aplastamiento)[0][7];
      fallo = dm->ResultadoNoValido(*dm->FB_Aplastamiento, 0, 7);
    } else if (c.que == kCompruebaPretensado) {
      mostrado = filas(*dm->FB_Solicitaciones)[0][5];
      veredicto = filas(*dm->FB_Solicitaciones)[0][6];
      fallo = dm->ResultadoNoValido(*dm->FB_Solicitaciones, 0, 6);
    } else {
      mostrado = vista.Edits[2];
      veredicto = vista.Edits[3];
      fallo = !c.valido;
    }
    EXPECT_EQ(mostrado, texto_resultado(c.mostrado)) << c.que << " " << c.cociente;
    EXPECT_EQ(veredicto, c.valido ? "VÁLIDO" : "NO VÁLIDO") << c.que << " " << c.cociente;
    EXPECT_EQ(fallo, !c.valido) << c.que << " " << c.cociente;
  }
}

// A bearing factor of 0 (not given) becomes the solver's tolerance on every row, not only the
// first: the ratio stays a finite number and fails.
TEST_F(PruebaServicioFrontales, FactorDeAplastamientoNuloEnCualquierFila) {
  prepara_fb();
  resuelve();
  fila(49).AlphaK1Perfil = 0;
  fila(50).AlphaK1Perfil = 0;
  dm->ResultadosServicioFrontales();
  const Filas ap = filas(*dm->FB_Aplastamiento);
  ASSERT_EQ(ap.size(), 4u);
  EXPECT_EQ(joints::ToleranciaPL, 1e-11);
  for (int i : {0, 1}) {
    const double fv = cortante(i + 1).Fx();
    const double r = redondea_decimales(2, fv / (fb_max() * 1e-11));
    ASSERT_TRUE(std::isfinite(r));
    EXPECT_EQ(ap[i][2], "0") << i;
    EXPECT_EQ(ap[i][4], "0") << i;
    EXPECT_EQ(ap[i][6], texto_resultado(r)) << i;
    EXPECT_EQ(ap[i][7], "NO VÁLIDO") << i;
  }
  EXPECT_EQ(ap[2][7], "VÁLIDO");
}

// Missing inputs and nil resistances end the request with a message, and the tables and the
// summary of the previous run stay as they were.
class PruebaServicioFrontalesErrores : public PruebaServicioFrontales,
                                       public ::testing::WithParamInterface<int> {};

TEST_P(PruebaServicioFrontalesErrores, TerminaLaPeticionSinTocarLasTablas) {
  prepara_fb();
  resuelve();
  dm->ResultadosServicioFrontales();
  const Filas ap = filas(*dm->FB_Aplastamiento), so = filas(*dm->FB_Solicitaciones),
              ro = filas(*dm->FB_Rozamiento);
  const auto edits = vista.Edits;
  ASSERT_EQ(ap.size(), 4u);
  switch (GetParam()) {
    case 0: dm->SeccionUnion.reset(); break;
    case 1: fila(50).Nombre = "otra"; break;
    case 2: fila(51).Tornillo = nullptr; break;
    case 3: dm->ChapaUnion.ClaveAcero.clear(); break;
    case 4: fila(49).BetaLj = 0; break;  // Fb,Rd 0
    case 5: dm->ChapaUnion.mu = 0; break;  // no slip resistance at all
    case 6: dm->SolicitacionesUnion.GammaMed = 0; break;
    case 7: m20->As = 0; break;  // no preload
    case 8: joints::MatrizCompatibilidad.reset(); break;
  }
  EXPECT_THROW(dm->ResultadosServicioFrontales(), ErrorPeticion);
  EXPECT_EQ(filas(*dm->FB_Aplastamiento), ap);
  EXPECT_EQ(filas(*dm->FB_Solicitaciones), so);
  EXPECT_EQ(filas(*dm->FB_Rozamiento), ro);
  EXPECT_EQ(vista.Edits, edits);
}

INSTANTIATE_TEST_SUITE_P(Casos, PruebaServicioFrontalesErrores, ::testing::Range(0, 9));

}  // namespace
