// The material laws at points on each branch, the part selections on a small composite section,
// the Bredt constant and the transverse second moment against hand calculations, and the parts
// the section constants refuse. Concrete fck 350, gamma 1.5 (fcd 233.333), Ec 355457; steel fy
// 3550, gamma 1.1, Es 2100000 (kg/cm2).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bridges/composite/interaccion_seccion_mixta.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/propiedades_seccion_mixta.hpp"
#include "bridges/composite/tests/ayuda_leyes.hpp"
#include "common/errores.hpp"
#include "ui/servicios.hpp"

namespace {

constexpr double kFcd = 350.0 / 1.5;

struct leyes_CasoHormigon {
  char32_t ley;
  double referencia;  // stress-free strain
  double deformacion;
  double tension;     // by hand, kg/cm2
  const char* rama;
};

// Hand values:
//   P: η = Δ/−0.002; σ = −0.85·fcd·η·(2 − η); Δ = −0.001 → −0.6375·fcd = −148.75.
//   H: k = 1.1·355457·0.0022/233.333 = 3.68660; η = 0.5: −fcd·(1.84330 − 0.25)/(1 + 1.68660·0.5)
//      = −201.687; η = 1: −fcd.
//   B: u = 355457·0.0035/233.333 = 5.331855, s = u − √(u·(u − 1.3762)) = 0.739363,
//      plateau −s·fcd = −172.518 beyond Δ = s·fcd/E = 0.000485342.
//   L: E·ε in tension and compression, whatever the stress-free strain.
const leyes_CasoHormigon kCasosHormigon[] = {
    {U'L', 0.0, 0.0001, 35.5457, "lineal en tracción"},
    {U'L', -0.5, -0.001, -355.457, "lineal ignora la deformación libre"},
    {U'P', 0.0, 0.001, 0.0, "parábola: tracción"},
    {U'P', 0.0, -0.001, -0.6375 * kFcd, "parábola: mitad de la rama curva"},
    {U'P', -0.0005, -0.0015, -0.6375 * kFcd, "parábola: cuenta desde la deformación libre"},
    {U'P', 0.0, -0.002, -0.85 * kFcd, "parábola: inicio del rectángulo"},
    {U'P', 0.0, -0.003, -0.85 * kFcd, "parábola: rectángulo"},
    {U'H', 0.0, 0.0005, 0.0, "hipérbola: tracción"},
    {U'H', 0.0, -0.0011, -201.687165, "hipérbola: η = 0.5"},
    {U'H', 0.0, -0.0022, -kFcd, "hipérbola: pico"},
    {U'B', 0.0, 0.0002, 0.0, "bilineal: tracción"},
    {U'B', 0.0, -0.0002, -71.0914, "bilineal: rama elástica"},
    {U'B', 0.0, -0.003, -172.518132, "bilineal: escalón"},
    {U'X', 0.0, -0.003, 0.0, "letra desconocida"},
};

TEST_F(leyes_Prueba, cada_ley_de_hormigon_da_el_valor_calculado_a_mano_en_cada_rama) {
  const parte_mixta losa = leyes_losa(300, 0, 100, 0, 25, 25, 25, 0);
  for (const auto& c : kCasosHormigon) {
    LeyHormigon = c.ley;
    EXPECT_NEAR(tension_hormigon(losa, -0.0035, c.referencia, c.deformacion), c.tension, 1e-3)
        << c.rama;
  }
}

TEST_F(leyes_Prueba, el_escalon_bilineal_iguala_el_area_de_la_parabola_rectangulo_hasta_el_limite) {
  // Area up to 0.0035: parabola-rectangle 0.85·fcd·(0.0035 − 0.002/3); bilinear
  // σp·(0.0035 − σp/(2E)); equal but for the four decimals of 1.3762.
  const parte_mixta losa = leyes_losa(300, 0, 100, 0, 25, 25, 25, 0);
  LeyHormigon = U'B';
  const double escalon = -tension_hormigon(losa, -0.0035, 0.0, -0.0035);
  const double bilineal = escalon * (0.0035 - escalon / (2.0 * 355457.0));
  const double parabola = 0.85 * kFcd * (0.0035 - 0.002 / 3.0);
  EXPECT_NEAR(bilineal / parabola, 1.0, 1e-4);
}

TEST_F(leyes_Prueba, un_limite_demasiado_corto_deja_la_ley_bilineal_lineal_sin_raiz_negativa) {
  // u = E·|εlim|/fcd = 355457·0.0005/233.333 = 0.7617 < 1.3762: the equal-area plateau does not
  // exist; the diagram stays linear up to the limit instead of giving NaN.
  const parte_mixta losa = leyes_losa(300, 0, 100, 0, 25, 25, 25, 0);
  LeyHormigon = U'B';
  const double t = tension_hormigon(losa, -0.0005, 0.0, -0.0004);
  EXPECT_FALSE(std::isnan(t));
  EXPECT_NEAR(t, 355457.0 * -0.0004, 1e-6);
}

TEST_F(leyes_Prueba, el_acero_plastifica_con_fy_en_la_ley_lineal_y_con_fy_partido_por_gamma_en_las_demas) {
  // fy/E = 0.00169048, fy/γ/E = 0.00153680; fy/γ = 3227.27.
  struct Caso {
    char32_t ley;
    double delta;
    double tension;
    const char* estado;
  } casos[] = {
      {U'L', 0.002, 3550.0, "pl"},       {U'L', 0.0016, 3360.0, "el"},
      {U'L', -0.002, -3550.0, "pl"},     {U'P', 0.0016, 3227.2727, "pl"},
      {U'H', -0.0016, -3227.2727, "pl"}, {U'B', -0.0005, -1050.0, "el"},
  };
  for (const auto& c : casos) {
    LeyHormigon = c.ley;
    parte_mixta chapa = leyes_chapa(1.2, 180, 0, 0, 0, 1);
    chapa.estado = "x";
    // The stress-free strain shifts the law: Δ = ε − ε0.
    EXPECT_NEAR(tension_acero(chapa, 0.0001, 0.0001 + c.delta), c.tension, 1e-3);
    EXPECT_EQ(chapa.estado, c.estado);
  }
}

TEST_F(leyes_Prueba, la_ley_de_perfil_sigue_sus_tres_ramas_y_no_cambia_el_estado) {
  // fk 19000, γ 1.15, E 1900000: fpd = 14869.565, σ1 = 10408.696, ε1 = 0.00547826,
  // ε2 = 0.00982609; Δ 0.007: σ1 + 0.3·fpd·(0.007 − ε1)/(ε2 − ε1) = 11970.0;
  // Δ 0.02: fpd + (0.02 − ε2)·(fk − fpd)/((0.85·fk/E + 0.1) − ε2) = 15295.440.
  parte_mixta perfil;
  perfil.tipo = "PR";
  perfil.resistencia = 19000.0;
  perfil.gamma = 1.15;
  perfil.modulo = 1900000.0;
  perfil.estado = "el";
  for (char32_t ley : {U'L', U'P'}) {
    LeyHormigon = ley;
    EXPECT_EQ(tension_acero(perfil, 0.0, -0.001), 0.0);
    EXPECT_NEAR(tension_acero(perfil, 0.0, 0.003), 5700.0, 1e-6);
    EXPECT_NEAR(tension_acero(perfil, 0.0, 0.007), 11970.0, 1e-3);
    EXPECT_NEAR(tension_acero(perfil, 0.0, 0.02), 15295.4395, 1e-3);
    EXPECT_EQ(perfil.estado, "el");
  }
}

TEST_F(leyes_Prueba, obten_signo_da_cero_solo_para_el_cero_exacto) {
  EXPECT_EQ(obten_signo(0.0), 0.0);
  EXPECT_EQ(obten_signo(-0.0), 0.0);
  EXPECT_EQ(obten_signo(1e-300), 1.0);
  EXPECT_EQ(obten_signo(-2.5), -1.0);
}

// Parts: 1 top slab (b3 100, yo 0, h1 25); 2 bars at yo 5; 3 top flange; 4 web; 5 bottom flange;
// 6 bottom slab (b3 0, yo 200, h1 20); 7 bars at yo 210; 8 bars at yo 200 (on the bottom slab's
// top face, not strictly inside); 9 a profile.
seccion_mixta leyes_seccion_seleccion() {
  parte_mixta perfil;
  perfil.tipo = "PR";
  return leyes_seccion({leyes_losa(300, 0, 100, 0, 25, 25, 25, 0), leyes_armadura(2, 10, 5),
                        leyes_chapa(40, 2, 0, 25, 0, 2), leyes_chapa(1.2, 173, 0, 27, 150, 1),
                        leyes_chapa(100, 2, 0, 200, 0, 2), leyes_losa(100, 0, 0, 0, 20, 20, 20, 200),
                        leyes_armadura(2, 10, 210), leyes_armadura(2, 10, 200), perfil});
}

TEST_F(leyes_Prueba, cada_seleccion_activa_las_partes_de_su_tabla) {
  struct Caso {
    void (*seleccion)(seccion_mixta&);
    const char* marcas;
    const char* nombre;
  } casos[] = {
      {activa_todas_partes, "111111111", "todas"},
      {activa_partes_metalicas, "001110000", "metálicas"},
      {activa_partes_seccion_fisurada, "001111000", "acero y losa inferior"},
      {activa_partes_sin_losa_superior, "011111111", "sin losa superior"},
      {activa_losa_superior, "110000000", "losa superior y su armadura"},
      {activa_losa_inferior, "000001100", "losa inferior y su armadura interior"},
  };
  for (const auto& c : casos) {
    seccion_mixta s = leyes_seccion_seleccion();
    for (int i = 1; i <= s.n_partes; ++i) s.activa[i] = static_cast<std::uint8_t>(i % 2);
    c.seleccion(s);
    EXPECT_EQ(leyes_marcas(s), c.marcas) << c.nombre;
  }
}

TEST_F(leyes_Prueba, anular_almas_solo_quita_las_almas_y_nunca_activa) {
  seccion_mixta s = leyes_seccion_seleccion();
  anula_almas_seccion(s);
  EXPECT_EQ(leyes_marcas(s), "111011111");
  activa_partes_metalicas(s);
  anula_almas_seccion(s);
  EXPECT_EQ(leyes_marcas(s), "001010000");
  anula_almas_seccion(s);
  EXPECT_EQ(leyes_marcas(s), "001010000");
}

TEST_F(leyes_Prueba, una_seleccion_de_mas_de_veinte_partes_es_un_error_de_rango) {
  seccion_mixta s = leyes_seccion_seleccion();
  s.n_partes = 21;
  EXPECT_THROW(activa_todas_partes(s), ErrorRango);
}

TEST_F(leyes_Prueba, la_pregunta_por_partes_deja_fuera_los_perfiles_y_toma_si_o_no_de_cada_una) {
  seccion_mixta s = leyes_seccion_seleccion();
  auto& servicios = ui::servicios_registrados();
  // Parts 1 to 8 are asked (yes, no, yes, ...); the eighth has no answer queued: dismissed, No.
  for (int r : {ui::mrYes, ui::mrNo, ui::mrYes, ui::mrYes, ui::mrNo, ui::mrNo, ui::mrYes})
    servicios.respuestas.push_back(r);
  pregunta_partes_seccion(s);
  EXPECT_EQ(leyes_marcas(s), "101100100");
  const auto preguntas = servicios.de_clase(ui::ClasePedido::CajaMensaje);
  ASSERT_EQ(preguntas.size(), 8u);
  EXPECT_EQ(preguntas[0].texto, "Se incluye la seccion parcial número 1 (S/N)?:");
  EXPECT_EQ(preguntas[7].texto, "Se incluye la seccion parcial número 8 (S/N)?:");
  EXPECT_EQ(preguntas[0].botones, ui::mbYesNo);
}

TEST_F(leyes_Prueba, la_linea_de_esfuerzos_elige_las_partes_y_lee_axil_y_momento) {
  struct Caso {
    const char* linea;
    const char* marcas;
    double axil, momento;
  } casos[] = {
      {"b 10 -250.5", "111111111", 10.0, -250.5},
      {"  F 0 3", "011111111", 0.0, 3.0},
      {"metal -1.5 2", "001110000", -1.5, 2.0},
      {"X 7 8", "000000001", 7.0, 8.0},
  };
  for (const auto& c : casos) {
    seccion_mixta s = leyes_seccion_seleccion();
    for (int i = 1; i <= 8; ++i) s.activa[i] = 0;
    const std::string ruta = seccion_escribe("esfuerzos.txt", {c.linea});
    TArchivoTexto f;
    f.asigna(ruta);
    ASSERT_TRUE(f.abre_lectura());
    double axil = 0.0, momento = 0.0;
    lee_esfuerzos_estado(f, s, axil, momento);
    EXPECT_EQ(leyes_marcas(s), c.marcas) << c.linea;
    EXPECT_EQ(axil, c.axil);
    EXPECT_EQ(momento, c.momento);
  }
  EXPECT_EQ(vista.dialogos, 4);
}

TEST_F(leyes_Prueba, una_linea_de_esfuerzos_mala_detiene_con_su_mensaje_y_una_vacia_es_de_rango) {
  seccion_mixta s = leyes_seccion_seleccion();
  double axil = 0.0, momento = 0.0;
  auto lee = [&](const std::string& linea) {
    const std::string ruta = seccion_escribe("esfuerzos.txt", {linea});
    TArchivoTexto f;
    f.asigna(ruta);
    EXPECT_TRUE(f.abre_lectura());
    lee_esfuerzos_estado(f, s, axil, momento);
  };
  EXPECT_EQ(detencion([&] { lee("B uno 2"); }), "Error en lectura de axil");
  EXPECT_EQ(detencion([&] { lee("B 1"); }), "Error en lectura de momento");
  EXPECT_THROW(lee(""), ErrorRango);
}

// A half box: top slab 2·300 wide, 25 thick (E 355457); web 1.2 × 200 at xo 150 from yo 25;
// bottom flange 100 (half width) × 2 at yo 225.
seccion_mixta leyes_cajon(double grados_alma) {
  return leyes_seccion({leyes_losa(300, 0, 100, 0, 25, 25, 25, 0),
                        leyes_chapa(1.2, 200, grados_alma, 25, 150, 1),
                        leyes_chapa(100, 2, 0, 225, 0, 2)});
}

TEST_F(leyes_Prueba, la_constante_de_bredt_es_4a2_entre_la_suma_de_s_partido_por_t_de_la_celda) {
  // D = 227 (flange bottom), ts = 25, t* = 0.3·355457·25/810000 = 3.291269, H = 227 − 12.5 = 214.5.
  // Whole cell, vertical webs: A = 200·214.5 = 42900; Σ s/t = 200/t* + 2·200/1.2 + 200/2
  // = 494.1002; J = 4·A²/Σ = 14899083.9 cm4.
  // Webs at 10°: bt = 100 + 214.5·tan 10° = 137.8223, A = (100 + bt)·214.5, the web term
  // 200/(cos 10°·1.2); J = 19932459.9 (python3: 4*A*A/(2*S)).
  seccion_mixta s = leyes_cajon(0.0);
  calcula_torsion_bredt_seccion(s);
  EXPECT_NEAR(s.inercia_torsion, 14899083.91, 0.1);
  seccion_mixta inclinada = leyes_cajon(10.0);
  calcula_torsion_bredt_seccion(inclinada);
  EXPECT_NEAR(inclinada.inercia_torsion, 19932459.91, 0.1);
  EXPECT_TRUE(avisos_registrados().textos().empty());
}

TEST_F(leyes_Prueba, sin_losa_superior_no_hay_celda_cerrada_y_la_constante_es_cero) {
  seccion_mixta s = leyes_cajon(0.0);
  s.partes[1].b3 = 0.0;
  s.inercia_torsion = 5.0;
  calcula_torsion_bredt_seccion(s);
  EXPECT_EQ(s.inercia_torsion, 0.0);
}

TEST_F(leyes_Prueba, la_inercia_transversal_suma_las_partes_activas_homogeneizadas_al_acero) {
  // Webs: 2·(1.2·200·150.6² + 200·1.2³/12) (g = wh/2 + xo); flange on the axis: 200³·2/12;
  // slab: n·600³·25/12 with n = 355457/2100000. Sum 88389320.88 cm4.
  seccion_mixta s = leyes_cajon(0.0);
  calcula_inercia_transversal_mixta(s);
  EXPECT_NEAR(s.inercia_z, 88389320.88, 0.01);
  // Without the slab only the steel counts.
  activa_partes_metalicas(s);
  calcula_inercia_transversal_mixta(s);
  EXPECT_NEAR(s.inercia_z, 2 * (1.2 * 200 * 150.6 * 150.6 + 200 * 1.2 * 1.2 * 1.2 / 12) +
                               200.0 * 200 * 200 * 2 / 12,
              0.01);
}

TEST_F(leyes_Prueba, la_inercia_transversal_de_un_voladizo_en_cuna_integra_el_cubo_del_ancho) {
  // b1 300, b3 100, b4 50, h1 = h2 = 30, h3 20: full rectangle 600 wide to depth 20, then the
  // full width falls linearly from 600 to 300 over 10 cm: ∫(2w)³/12 dy
  // = 8/12·10·(300⁴ − 150⁴)/(4·150). Total n·(8·300³·20/12 + that) = 75217240.18; 100 slices
  // of mean width are within 1e-5 of the integral.
  seccion_mixta s = leyes_seccion({leyes_losa(300, 0, 100, 50, 30, 30, 20, 0)});
  calcula_inercia_transversal_mixta(s);
  EXPECT_NEAR(s.inercia_z / 75217240.18, 1.0, 1e-5);
}

TEST_F(leyes_Prueba, las_constantes_rechazan_por_su_numero_la_parte_que_dividiria_por_cero) {
  struct Caso {
    int parte;
    void (*cambia)(parte_mixta&);
    const char* mensaje;
  } casos[] = {
      {2, [](parte_mixta& p) { p.angulo = std::numbers::pi / 2; },
       "Sección parcial número 2: chapa a 90 grados de la vertical"},
      {2, [](parte_mixta& p) { p.angulo = -std::numbers::pi / 2; },
       "Sección parcial número 2: chapa a 90 grados de la vertical"},
      {2, [](parte_mixta& p) { p.espesor = 0.0; },
       "Sección parcial número 2: espesor de chapa nulo"},
      {3, [](parte_mixta& p) { p.altura = 0.0; }, "Sección parcial número 3: canto de chapa nulo"},
      {1, [](parte_mixta& p) { p.modulo = 0.0; },
       "Sección parcial número 1: módulo de elasticidad nulo"},
  };
  for (const auto& c : casos) {
    seccion_mixta s = leyes_cajon(0.0);
    c.cambia(s.partes[c.parte]);
    EXPECT_EQ(detencion([&] { calcula_torsion_bredt_seccion(s); }), c.mensaje);
    EXPECT_EQ(detencion([&] { calcula_inercia_transversal_mixta(s); }), c.mensaje);
    EXPECT_EQ(s.inercia_torsion, 0.0);
    EXPECT_EQ(s.inercia_z, 0.0);
  }
}

TEST_F(leyes_Prueba, un_coeficiente_de_minoracion_nulo_solo_detiene_lo_que_divide_por_el) {
  // The constants weigh the parts by their moduli: a part without a material factor (the
  // structural steel of the pre-process, which reads none) gives the same constants.
  seccion_mixta sana = leyes_cajon(0.0);
  calcula_torsion_bredt_seccion(sana);
  calcula_inercia_transversal_mixta(sana);
  calcula_propiedades_seccion_mixta(sana, false, 0.0, 0.0);
  seccion_mixta s = leyes_cajon(0.0);
  s.partes[3].gamma = 0.0;
  EXPECT_EQ(detencion([&] {
              calcula_torsion_bredt_seccion(s);
              calcula_inercia_transversal_mixta(s);
              calcula_propiedades_seccion_mixta(s, false, 0.0, 0.0);
            }),
            "");
  EXPECT_GT(sana.inercia_z, 0.0);
  EXPECT_EQ(s.inercia_torsion, sana.inercia_torsion);
  EXPECT_EQ(s.inercia_z, sana.inercia_z);
  EXPECT_EQ(s.inercia_y, sana.inercia_y);
  // The strength routines divide by it and refuse the part.
  double critico = 0.0, postcritico = 0.0, ultimo = 0.0;
  EXPECT_EQ(detencion([&] { calcula_cortante_ultimo_alma(s, critico, postcritico, ultimo); }),
            "Sección parcial número 3: coeficiente de minoración nulo");
}

}  // namespace
