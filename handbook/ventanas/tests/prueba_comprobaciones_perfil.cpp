// The ULS checks of the main window on a rolled profile, as a user reaches them: a project with
// the shipped steel S-275 (E 210 GPa, fy 275 MPa), the IPE series of the shipped program folder,
// IPE 300 made the active section from the profile page, then the ELU buttons. Hand values from
// the row of the IPE table (root fillets included; the section's outline has them too):
//
//   A = 53.81 cm2, A fy = 5381e-6 * 275000 = 1479.8 kN.
//   Wpl,y = 628.4 cm3, Wpl,y fy = 172.81 kNm; Wpl,z = 125.2 cm3, Wpl,z fy = 34.43 kNm.
//   Iy = 8356 cm4, Iz = 603.8 cm4.
//   Class: flange c/t = (150 - 7.1 - 2 * 15) / 2 / 10.7 = 5.3 <= 9 eps (eps = 0.92), web in
//   bending c/t = 248.6 / 7.1 = 35.0 <= 72 eps: class 1 in bending. The bending checks limit the
//   compressive strain of class 1 to 5 eps_y, so an elastic core of a fifth of the half depth
//   stays: about y (core +-30 mm, in the web) fy tw c^2 / 3 = 0.59 kNm less, 172.2 kNm; about z
//   (core +-15 mm) the flanges lose 2 fy tf c^2 / 3 = 0.44 kNm, the web, wholly elastic,
//   fy hw tw^2 / 12 = 0.32 kNm and the fillets a little: about 33.6 kNm. Each within 3 %.
//   Flexural buckling (EN 1993-1-1 6.3.1.2), Ly = 6 m curve a (alpha 0.21), Lz = 3 m curve b
//   (alpha 0.34), the curves of a rolled I with h / b > 1.2, tf <= 40 mm:
//     Ncr,y = pi^2 * 2.1e8 * 8.356e-5 / 36 = 4810.7 kN, lambda_y = 0.555, chi_y = 0.906;
//     Ncr,z = pi^2 * 2.1e8 * 6.038e-6 / 9 = 1390.5 kN, lambda_z = 1.032, chi_z = 0.577;
//     NRd (-) = chi_z A fy = 854 kN.
//   Shear area of EN 1993-1-1 6.2.6(3)a: A - 2 b tf + (tw + 2 r) tf = 53.81 - 32.10 + 3.97
//   = 25.68 cm2 (the table's Avz), more than eta hw tw = 1.2 * 27.86 * 0.71 = 23.74 cm2. The
//   frame sums the webs of the shear-area variant instead: the straight web d tw = 17.65 cm2 and
//   the two root zones (web strip r + tw / 2 each side, between the flange's inner face and the
//   end of the fillet), which come to the same within 1 %; d / tw = 35 buckles no web, so
//   Vbw,Rd = Av fy / (sqrt 3 gamma_M1).
//
// IPE 220, one of the sizes the series was completed with, the same way: hand values from its
// EN 10365 dimensions (h 220, b 110, tw 5.9, tf 9.2, r 12 mm), by the closed forms with the root
// fillets, independent of the table:
//
//   A = 2 b tf + (h - 2 tf) tw + (4 - pi) r^2 = 2024 + 1189.4 + 123.6 = 3337 mm2;
//   Wpl,y = tw h^2 / 4 + (b - tw)(h - tf) tf + (4 - pi) / 2 r^2 (h - 2 tf) + (3 pi - 10) / 3 r^3
//         = 71390 + 201889 + 12460 - 331 = 285408 mm3;
//   Npl,Rd = A fy / gamma_M0 = 917.7 kN, Mpl,y,Rd = Wpl,y fy / gamma_M0 = 78.49 kNm (gamma_M0 1).
//   Class (EN 1993-1-1 Table 5.2, eps = 0.924): flange c / tf = (110 - 5.9 - 2 * 12) / 2 / 9.2
//   = 4.35 <= 9 eps = 8.32; web c / tw = (220 - 2 * 9.2 - 2 * 12) / 5.9 = 30.1 <= 33 eps = 30.5
//   in compression, <= 72 eps in bending: class 1 under both.
//   Buckling lengths of 0.1 m leave lambda below 0.2 (Ncr,z = pi^2 E Iz / L^2 = 4.2e5 kN with
//   Iz = 204.9 cm4), chi = 1: the compression resistance is Npl,Rd. The bending resistance keeps
//   the elastic core of the class 1 strain limit (+-22 mm, in the web), fy tw c^2 / 3 = 0.26 kNm:
//   78.23 kNm.
//
// The main window has its data module, as the program's start gives it: the plate-part table
// of the shear check is the module's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/lectura_numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/elu_els/frame_cortante.hpp"
#include "handbook/ventanas/elu_els/frame_elu0.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/tests/ayuda_elu.hpp"
#include "section/lectura_seccion.hpp"
#include "section/seccion.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/menu.hpp"
#include "ui/servicios.hpp"

namespace fs = std::filesystem;

namespace {

constexpr double kFy = 275000.0;  // kPa
constexpr double kE = 2.1e8;      // kPa
constexpr double kArea = 53.81e-4, kWply = 628.4e-6, kWplz = 125.2e-6;  // m2, m3
constexpr double kIy = 8356e-8, kIz = 603.8e-8;                         // m4
constexpr const char* kNombre = "IPE_300_S-275";

using prueba_app::numero;

using prueba_elu::chi_mano;
using prueba_elu::resultado;

class ComprobacionesPerfil : public PruebaELU {
 protected:
  ComprobacionesPerfil()
      : PruebaELU({.carpetas = {"Secciones/Auxiliar"}, .modulo_datos = true}) {}

  void SetUp() override {
    PruebaELU::SetUp();
    CarpetaPrograma = sistema(prueba_app::carpeta_datos());
    prueba_app::copia_leyes(obra / "Materiales", {"S-275.MAT"});
  }

  // The user's way to the active section: the profile page, the IPE series, the row of
  // `designacion`, its button.
  void activa_perfil(const std::string& designacion) {
    prueba_elu::activa_perfil(ventana, designacion);
  }

  // The ULS page opened and its general data typed: lengths and curves of both axes.
  void abre_elu(const char* Ly, const char* curva_y, const char* Lz, const char* curva_z) {
    ventana.ELU1->OnClick();
    ui::DataSet& datos = *app::FrameDatosGenerales->ClientDataSetELU0;
    const std::pair<int, const char*> filas[] = {{2, Ly}, {3, curva_y}, {4, Lz}, {5, curva_z}};
    for (const auto& [fila, valor] : filas) {
      datos.SetRecNo(fila);
      datos.Edit();
      datos.FieldByName("Valor").SetAsString(adapta_separador_decimal(valor));
      datos.Post();
    }
    datos.First();
  }

};

// The variant as the profile button leaves it: its parts hold the profile's area, every one of
// them some, and the web strip sits on the middle of the web (the button reads the profile back
// in the builder's frame before it cuts the web band about y = 0; with the reader's shift to a
// flange tip the variant had four parts, two of them slivers, and every check stopped on
// "División por cero").
TEST_F(ComprobacionesPerfil, LaVarianteDeCortanteConservaElAreaYCentraElAlma) {
  activa_perfil("IPE 300");
  TSeccion v;
  v.carpeta_seccion = app::SeccionPrincipal->carpeta_seccion;
  v.materiales.carpeta = app::SeccionPrincipal->materiales.carpeta;
  v.nombre_archivo = std::string(kNombre) + "-V.SEC";
  v.LeeArchivoSec(true, "", true, true);
  EXPECT_NEAR(v.CalculaArea(), kArea, 0.01 * kArea);
  for (int n = 1; n <= v.datos.num_partes; ++n) {
    double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
    v.CalculaLimitesParte(n, ymin, ymax, zmin, zmax);
    EXPECT_GT(std::fabs(v.CalculaAreaParte(n)), 1e-5) << n;
    if (v.datos.partes[n].tipo_secundario == u'A') {
      EXPECT_NEAR(ymin + ymax, 0.0, 1e-6) << n;
    }
  }
}

TEST_F(ComprobacionesPerfil, LasResistenciasDeUnIPE300SonLasDeSuFilaDeLaTabla) {
  activa_perfil("IPE 300");
  abre_elu("6.00", "a", "3.00", "b");
  const double Afy = kArea * kFy;  // 1479.8 kN

  // The outline with its root fillets holds the table's A within 0.2 %.
  ventana.Nu1->OnClick();
  EXPECT_NEAR(numero(resultado(ventana.FrameNRdTraccion, "NRd (-) [kN]")), Afy, 0.005 * Afy);

  ventana.ToolButton73->OnClick();
  const double chi =
      std::min(chi_mano(Afy, kE * kIy, 6.0, 0.21), chi_mano(Afy, kE * kIz, 3.0, 0.34));
  EXPECT_NEAR(chi, 0.577, 0.001);
  EXPECT_NEAR(numero(resultado(ventana.FrameNRdCompresion, "ksi")), chi, 0.006);
  EXPECT_NEAR(-numero(resultado(ventana.FrameNRdCompresion, "NRd (-) [kN]")), chi * Afy,
              0.005 * chi * Afy);
  EXPECT_EQ(resultado(ventana.FrameNRdCompresion, "l0 [m]"), adapta_separador_decimal("3.00"));
  EXPECT_EQ(resultado(ventana.FrameNRdCompresion, "alpha"), adapta_separador_decimal("0.34"));

  // Bending: below the plastic moment, within 3 % of it less the elastic core.
  const struct {
    ui::ToolButton* boton;
    app::TFrameELU1* app::TGOLTF1::*marco;
    double signo, mpl, nucleo;
  } flexiones[] = {
      {ventana.ToolButtonELU4MuPos, &app::TGOLTF1::FrameMyPos, 1, kWply * kFy, 172.2},
      {ventana.ToolButtonELU5MuNeg, &app::TGOLTF1::FrameMyNeg, -1, kWply * kFy, 172.2},
      {ventana.ToolButtonELU6MzPos, &app::TGOLTF1::FrameMzPos, 1, kWplz * kFy, 33.6},
      {ventana.ToolButtonELU7MzNeg, &app::TGOLTF1::FrameMzNeg, -1, kWplz * kFy, 33.6}};
  for (const auto& f : flexiones) {
    SCOPED_TRACE(f.boton->Caption);
    f.boton->OnClick();
    const double m = f.signo * numero(resultado(ventana.*f.marco, "NRd (-) [kN]"));
    EXPECT_LT(m, f.mpl * 1.002);
    EXPECT_NEAR(m, f.nucleo, 0.03 * f.nucleo);
  }
}

TEST_F(ComprobacionesPerfil, UnIPE220ResisteComoNplRdYMplRdYEsDeClase1) {
  activa_perfil("IPE 220");
  abre_elu("0.10", "a", "0.10", "b");
  const double npl = 3337e-6 * kFy / app::GammaM0;    // kN
  const double mpl = 285408e-9 * kFy / app::GammaM0;  // kNm
  EXPECT_NEAR(npl, 917.7, 0.05);
  EXPECT_NEAR(mpl, 78.49, 0.005);

  ventana.Nu1->OnClick();
  EXPECT_NEAR(numero(resultado(ventana.FrameNRdTraccion, "NRd (-) [kN]")), npl, 0.005 * npl);
  ventana.ToolButton73->OnClick();
  EXPECT_EQ(resultado(ventana.FrameNRdCompresion, "ksi"), adapta_separador_decimal("1.00"));
  EXPECT_NEAR(-numero(resultado(ventana.FrameNRdCompresion, "NRd (-) [kN]")), npl, 0.005 * npl);

  for (const auto& [boton, marco, signo] :
       {std::tuple{ventana.ToolButtonELU4MuPos, &app::TGOLTF1::FrameMyPos, 1.0},
        std::tuple{ventana.ToolButtonELU5MuNeg, &app::TGOLTF1::FrameMyNeg, -1.0}}) {
    SCOPED_TRACE(boton->Caption);
    boton->OnClick();
    const double m = signo * numero(resultado(ventana.*marco, "NRd (-) [kN]"));
    EXPECT_LT(m, mpl * 1.002);
    EXPECT_NEAR(m, mpl - 0.26, 0.005 * mpl);
  }

  // Class: compression (item 0) and bending about y (item 1).
  for (int caso : {0, 1}) {
    SCOPED_TRACE(caso);
    ventana.RadioGroupELU1->ItemIndex = caso;
    ventana.ClasedelaSeccion1->OnClick();
    EXPECT_EQ(ventana.LabelELU2->Caption, "1");
  }
}

TEST_F(ComprobacionesPerfil, ElCortanteDeUnIPE300TomaElAlmaYLosAcuerdosDeSuVariante) {
  activa_perfil("IPE 300");
  abre_elu("6.00", "a", "3.00", "b");
  ventana.ToolButton77->OnClick();
  ASSERT_NE(ventana.FrameCortante, nullptr);

  // The web and its two root zones are the webs of the variant; the outstands its flanges.
  ui::DataSet& almas = ventana.FrameCortante->TablaAlmas();
  double av = 0.0;
  int webs = 0, alas = 0;
  for (almas.First(); !almas.Eof(); almas.Next()) {
    const std::string tipo = almas.FieldByName("Tipo").AsString();
    if (tipo == app::texto_idioma(98)) {
      ++webs;
      av += numero(almas.FieldByName("Av [mm2]").AsString());
    }
    alas += tipo == app::texto_idioma(99);
  }
  EXPECT_EQ(webs, 3);
  EXPECT_EQ(alas, 4);
  almas.First();
  EXPECT_EQ(almas.FieldByName("hw [mm]").AsString(), "248.6");  // d of the table
  EXPECT_EQ(almas.FieldByName("Av [mm2]").AsString(), "1765.1");  // d tw
  // The straight web and the root zones give the shear area of the rolled I,
  // A - 2 b tf + (tw + 2 r) tf = 2568 mm2, within 1 %.
  EXPECT_NEAR(av, 2568.0, 0.01 * 2568.0);

  // d / tw = 35: no shear buckling, the webs give their plastic resistance Av fy / (sqrt 3 gM1).
  ui::DataSet& r = *ventana.FrameCortante->ClientDataSet2;
  r.First();
  EXPECT_NEAR(numero(r.FieldByName("Vbw,Rd [kN]").AsString()),
              av * 1e-6 * kFy / (std::sqrt(3.0) * app::GammaM1), 0.5);
  EXPECT_GT(numero(r.FieldByName("Vb,Rd [kN]").AsString()),
            numero(r.FieldByName("Vbw,Rd [kN]").AsString()) - 0.005);
}

TEST_F(ComprobacionesPerfil, ElDiagramaNMyDeUnIPE300VaDeNRdMenosANRdMasPorMyRd) {
  activa_perfil("IPE 300");
  abre_elu("6.00", "a", "3.00", "b");
  ventana.ToolButton79->OnClick();
  ASSERT_NE(ventana.FrameInteraccion, nullptr);
  ui::DataSet& d = *ventana.FrameInteraccion->ClientDataSetIntNM1;
  std::vector<std::pair<double, double>> p;
  for (d.First(); !d.Eof(); d.Next())
    p.push_back({numero(d.FieldByName("NRd [kN]").AsString()),
                 numero(d.FieldByName("My,Rd [kNm]").AsString())});
  ASSERT_EQ(p.size(), static_cast<std::size_t>(2 * app::PuntosDiagramaNM));

  const double traccion = numero(resultado(ventana.FrameNRdTraccion, "NRd (-) [kN]"));
  const double compresion = numero(resultado(ventana.FrameNRdCompresion, "NRd (-) [kN]"));
  const std::size_t P = p.size() / 2;
  for (std::size_t extremo : {std::size_t{0}, 2 * P - 1}) EXPECT_NEAR(p[extremo].first, compresion, 0.01);
  for (std::size_t extremo : {P - 1, P}) EXPECT_NEAR(p[extremo].first, traccion, 0.01);
  // Near N = 0 each branch reaches the bending resistance, one sign each.
  double arriba = 0.0, abajo = 0.0;
  for (const auto& [N, M] : p) {
    arriba = std::max(arriba, M);
    abajo = std::min(abajo, M);
  }
  EXPECT_NEAR(arriba, 172.2, 0.03 * 172.2);
  EXPECT_NEAR(abajo, -arriba, 0.01);
}

TEST_F(ComprobacionesPerfil, LosArchivosDeLasComprobacionesVanAAuxiliarYElPerfilAbiertoNoCambia) {
  activa_perfil("IPE 300");
  const fs::path propio = obra / "Secciones" / (std::string(kNombre) + ".SEC");
  const std::string antes = prueba_app::lee(propio);
  ASSERT_FALSE(antes.empty());
  abre_elu("6.00", "a", "3.00", "b");
  for (ui::ToolButton* b : {ventana.Nu1, ventana.ToolButton73, ventana.ToolButtonELU4MuPos,
                            ventana.ToolButtonELU6MzPos, ventana.ToolButton77})
    b->OnClick();
  ventana.ClasedelaSeccion1->OnClick();
  ventana.ToolButton81->OnClick();

  const fs::path auxiliar = obra / "Secciones" / "Auxiliar";
  EXPECT_EQ(app::SeccionPrincipal->datos.nombre, std::string(kNombre) + "-V");
  EXPECT_NE(prueba_app::lee(auxiliar / (std::string(kNombre) + "-V.SEC")).find(kNombre),
            std::string::npos);
  EXPECT_NE(prueba_app::lee(auxiliar / "COMPACIDAD.ACT").find("[COMPACIDAD]"), std::string::npos);
  // The effective section of a profile lies beside the section it comes from, the variant.
  EXPECT_NE(prueba_app::lee(auxiliar / "SecEficaz.SEC").find("SecEficaz"), std::string::npos);
  EXPECT_FALSE(fs::exists(obra / "Secciones" / "SecEficaz.SEC"));
  EXPECT_FALSE(fs::exists(auxiliar / (std::string(kNombre) + "-V-V.SEC")));
  EXPECT_EQ(prueba_app::lee(propio), antes);
}

// A profile opened from another folder (another project's, its variant in that folder's
// "Auxiliar") is worked on through copies in this project's auxiliary folder, the variant in its
// "Auxiliar" sub-folder: the shear check takes the variant's web (Av d tw = 1765.1 mm2, as in the
// project), "Visualizar" reads the copy, and the other folder keeps its files byte for byte, none
// added.
TEST_F(ComprobacionesPerfil, UnPerfilDeOtraCarpetaTrabajaEnLaCarpetaAuxiliarDelProyecto) {
  activa_perfil("IPE 300");
  const fs::path otra = raiz / "otra" / "Secciones";
  fs::create_directories(otra / "Auxiliar");
  fs::copy(obra / "Materiales", raiz / "otra" / "Materiales");
  const std::string archivo = std::string(kNombre) + ".SEC";
  const std::string variante = std::string(kNombre) + "-V.SEC";
  fs::rename(obra / "Secciones" / archivo, otra / archivo);
  fs::rename(obra / "Secciones" / "Auxiliar" / variante, otra / "Auxiliar" / variante);
  const auto contenido = [](const fs::path& carpeta) {
    std::vector<std::pair<std::string, std::string>> r;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(carpeta))
      r.emplace_back(fs::relative(e.path(), carpeta).string(),
                     e.is_regular_file() ? prueba_app::lee(e.path()) : std::string());
    std::sort(r.begin(), r.end());
    return r;
  };
  const auto antes = contenido(otra);
  const std::string perfil = prueba_app::lee(otra / archivo);

  ui::servicios_registrados().archivos.push_back(sistema(otra / archivo));
  ventana.Abrir1Click();
  abre_elu("6.00", "a", "3.00", "b");
  ventana.ToolButton73->OnClick();
  ventana.ClasedelaSeccion1->OnClick();
  ventana.ToolButton77->OnClick();
  ASSERT_NE(ventana.FrameCortante, nullptr);
  ui::DataSet& almas = ventana.FrameCortante->TablaAlmas();
  almas.First();
  EXPECT_EQ(almas.FieldByName("Av [mm2]").AsString(), "1765.1");
  ventana.Visualizar3Click();
  EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{});

  EXPECT_EQ(contenido(otra), antes);
  const fs::path auxiliar = obra / "Secciones" / "Auxiliar";
  EXPECT_EQ(prueba_app::lee(auxiliar / archivo), perfil);
  EXPECT_NE(prueba_app::lee(auxiliar / "Auxiliar" / variante).find(kNombre), std::string::npos);
  EXPECT_FALSE(fs::exists(obra / "Secciones" / archivo));
}

}  // namespace
