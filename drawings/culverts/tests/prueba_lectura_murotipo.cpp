// The precast type-wall readers: walls, spans and entries of "**MUROS" with their refusals, the
// panel-type "**DATOS" block, and the reinforcement blocks with the footing merge by quantity.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "drawings/culverts/lectura_murotipo.hpp"
#include "drawings/culverts/tests/ayuda_murotipo.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "ui/servicios.hpp"

namespace {

// Worked by hand: pi * 12^2 / 400 = 1.130973355292326 cm2 a bar, pi * 16^2 / 400 = 2.010619298297468.
constexpr double kCuantiaPhi12a020LM = 5.654866776461628;   // 1.1309733... / 0.20
constexpr double kCuantiaPhi16a020LM = 10.053096491487338;  // 2.0106192... / 0.20
constexpr double kCuantia4Phi12LM = 4.523893421169302;      // 1.1309733... * 4
constexpr int kNoDadoLM = kNotacionAusente;
constexpr double kNoDadoRealLM = kSeparacionAusente;

}  // namespace

class LecturaMurotipo : public PruebaMurotipo {
 protected:
  // The point file with its "**ARMADURA_CIMENTACION" lines all set to `notacion`.
  void escribe_cimentacion_lm(const std::string& notacion) {
    std::vector<std::string> l = {"**ARMADURA_CIMENTACION"};
    for (int i = 0; i < 9; ++i) l.push_back(notacion + "   armadura");
    l.insert(l.end(), {"**RECUBRIMIENTO_CIMENTACION", "0.05 0.06 0.07", "**FIN"});
    escribe_lineas_murotipo("obra.dat", l);
  }
  std::vector<std::string> dialogos_lm(ui::ClasePedido clase) const {
    std::vector<std::string> t;
    for (const auto& p : ui::servicios_registrados().de_clase(clase)) t.push_back(p.texto);
    return t;
  }
  std::vector<std::string> avisos_lm() const { return avisos_registrados().textos(); }
  std::string caja_cuantia_lm() const {
    return "El armado de cimentación en el fichero " + ruta_pantalla(ArchivoDatos) +
           " es diferente que el anterior, se armará con la mayor cuantía";
  }
};

TEST_F(LecturaMurotipo, MurosTramosYPanelesDelBloque) {
  DATOS_CANT_MURO_PREFABRICADO m;
  ASSERT_TRUE(lee_cantidad_muros_murotipo(m));
  EXPECT_TRUE(memo_tiene_murotipo("Cantidad de Muros Tipo a dibujar :2"));
  ASSERT_EQ(m.numero_muros, 2);
  ASSERT_EQ(m.muros[1].numero_tramos, 2);
  ASSERT_EQ(m.muros[2].numero_tramos, 1);
  struct Caso {
    int muro, tramo;
    std::vector<int> cantidades;
    std::vector<std::string> tipos;
    double longitud;
  };
  const Caso casos[] = {
      {1, 1, {2, 1, 2}, {"PANEL_T1.dat", "PANEL_T2.dat", "PANEL_T1.dat"}, 11.70},
      {1, 2, {4}, {"PANEL_T2.dat"}, 8.08},
      {2, 1, {1, 3}, {"PANEL_T1.dat", "PANEL_T2.dat"}, 8.48},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE("muro " + std::to_string(c.muro) + " tramo " + std::to_string(c.tramo));
    const MURO_PREFABRICADO_TIPO& t = m.muros[c.muro].tramos[c.tramo];
    ASSERT_EQ(t.numero_paneles, static_cast<int>(c.cantidades.size()));
    for (int k = 1; k <= t.numero_paneles; ++k) {
      EXPECT_EQ(t.paneles[k].cantidad, c.cantidades[k - 1]);
      EXPECT_EQ(t.paneles[k].archivo_tipo, c.tipos[k - 1]);
    }
    EXPECT_DOUBLE_EQ(t.longitud_tramo, c.longitud);
  }
  EXPECT_TRUE(ui::servicios_registrados().pedidos.empty());
  EXPECT_TRUE(avisos_lm().empty());
}

TEST_F(LecturaMurotipo, CantidadDeMurosNoPositivaMuestraLaCajaDeError) {
  for (const char* cantidad : {"0", "-2"}) {
    SCOPED_TRACE(cantidad);
    ui::servicios_registrados().limpia();
    escribe_lineas_murotipo("obra.dat", {"**MUROS", std::string(cantidad) + "  muros", "**FIN"});
    DATOS_CANT_MURO_PREFABRICADO m;
    EXPECT_FALSE(lee_cantidad_muros_murotipo(m));
    EXPECT_LE(m.numero_muros, 0);
    const auto d = ui::servicios_registrados().de_clase(ui::ClasePedido::DialogoMensaje);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].texto, "Error la cantidad de Muros es INCORRECTO ,cabecera **Estribos");
    EXPECT_EQ(d[0].tipo, ui::TipoMensaje::mtError);
    EXPECT_EQ(d[0].botones, ui::mbCancel);
  }
}

// Counts past the tables are refused on reading: a memo line naming the block and the limit, no
// walls to draw, no range error.
TEST_F(LecturaMurotipo, CantidadesMayoresQueLasTablasSeRechazan) {
  std::string linea_40 = "40";
  for (int k = 0; k < 40; ++k) linea_40 += " 1 PANEL_T1.dat";
  linea_40 += " 96.8";
  struct Caso {
    std::vector<std::string> bloque;
    std::string memo;
  };
  const Caso casos[] = {
      {{"**MUROS", "6"}, "**MUROS: la cantidad de muros (6) supera el máximo de 5"},
      {{"**MUROS", "1", "26"},
       "**MUROS: la cantidad de tramos del muro 1 (26) supera el máximo de 25"},
      {{"**MUROS", "2", "1", "1 1 PANEL_T1.dat 2.42", "2", "1 1 PANEL_T1.dat 2.42", linea_40},
       "**MUROS: la cantidad de paneles del tramo 2 del muro 2 (40) supera el máximo de 39"},
      // 2,147,483,647 identical panels were each set out and drawn (375 MB of DXF at 1e5); the
      // entries of a span count together.
      {{"**MUROS", "1", "1", "2 1 PANEL_T1.dat 2147483647 PANEL_T1.dat 2.42"},
       "**MUROS: el total de paneles del tramo 1 del muro 1 (2147483648) supera el máximo de 100"},
      {{"**MUROS", "1", "2", "1 5 PANEL_T1.dat 12.1", "3 50 PANEL_T1.dat 1 PANEL_T2.dat 50 "
        "PANEL_T1.dat 200"},
       "**MUROS: el total de paneles del tramo 2 del muro 1 (101) supera el máximo de 100"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.memo);
    memo_murotipo.clear();
    auto l = c.bloque;
    l.emplace_back("**FIN");
    escribe_lineas_murotipo("obra.dat", l);
    DATOS_CANT_MURO_PREFABRICADO m;
    EXPECT_FALSE(lee_cantidad_muros_murotipo(m));
    EXPECT_EQ(m.numero_muros, 0);
    EXPECT_TRUE(memo_tiene_murotipo("Error"));
    EXPECT_TRUE(memo_tiene_murotipo(c.memo));
    EXPECT_TRUE(memo_tiene_murotipo("Cantidad de Muros Tipo a dibujar :0"));
  }
  // Exactly at the limits is read.
  std::string linea_39 = "39";
  for (int k = 0; k < 39; ++k) linea_39 += " 1 PANEL_T1.dat";
  linea_39 += " 94.38";
  escribe_lineas_murotipo("obra.dat", {"**MUROS", "1", "1", linea_39, "**FIN"});
  DATOS_CANT_MURO_PREFABRICADO m;
  ASSERT_TRUE(lee_cantidad_muros_murotipo(m));
  EXPECT_EQ(m.muros[1].tramos[1].numero_paneles, 39);
  EXPECT_DOUBLE_EQ(m.muros[1].tramos[1].longitud_tramo, 94.38);
}

// Nothing read: the guard's box, a false result (the driver shows no success box) and the record
// as it was.
TEST_F(LecturaMurotipo, SinArchivoDePuntosOSinBloqueNoSeLeeNada) {
  DATOS_CANT_MURO_PREFABRICADO m;
  m.numero_muros = 1;
  m.muros[1].numero_tramos = 3;
  escribe_lineas_murotipo("obra.dat", {"**OTRO", "2", "**FIN"});
  EXPECT_FALSE(lee_cantidad_muros_murotipo(m));
  EXPECT_EQ(avisos_lm(), std::vector<std::string>{"Error no existe cabecera  **MUROS"});

  avisos_registrados().limpia();
  ArchivoDatos = sistema("no_esta.dat");
  EXPECT_FALSE(lee_cantidad_muros_murotipo(m));
  // The file as the screen shows it.
  EXPECT_EQ(avisos_lm(), std::vector<std::string>{"Error no existe archivo   " +
                                                  ruta_pantalla(sistema("no_esta.dat"))});
  EXPECT_EQ(m.numero_muros, 1);
  EXPECT_EQ(m.muros[1].numero_tramos, 3);
  EXPECT_FALSE(memo_tiene_murotipo("Cantidad de Muros Tipo a dibujar :1"));
}

TEST_F(LecturaMurotipo, GeometriaDelPanelTipoEnSuOrden) {
  geometria_panel_prefabricado g;
  g.cotas_cercos[4] = 9.0;
  ASSERT_TRUE(lee_panel_tipo_murotipo(g, "PANEL_T2.dat"));
  const double esperado[] = {4.00, 4.50, 0.30, 0.60, 0.10, 0.80, 0.80, 0.25, 0.25,
                             0.35, 0.20, 0.20, 0.40, 0.15, 0.05, 0.05, 1.00, 1.50,
                             0.30, 0.35, 0.25, 0.75, 0.25, 0.10, 0.20, 0.02};
  const double leido[] = {g.H1, g.H2, g.H4, g.HZ, g.HD, g.B1, g.B2, g.B3, g.B4,
                          g.B5, g.B6, g.B7, g.BC, g.BD, g.R1, g.R2, g.P1, g.P2,
                          g.P3, g.P4, g.P5, g.Xt, g.E,  g.Z1, g.Z2, g.resguardo};
  for (int i = 0; i < 26; ++i) EXPECT_DOUBLE_EQ(leido[i], esperado[i]) << "valor " << i + 1;
  EXPECT_EQ(g.cotas_cercos[4], 0.0);
  EXPECT_TRUE(avisos_lm().empty());

  // A full path is taken as given.
  geometria_panel_prefabricado g1;
  ASSERT_TRUE(lee_panel_tipo_murotipo(g1, sistema("PANEL_T1.dat")));
  EXPECT_DOUBLE_EQ(g1.B1 + g1.B2 + g1.BC + g1.resguardo, 2.42);
}

TEST_F(LecturaMurotipo, PanelTipoSinArchivoOSinBloqueConservaLaGeometria) {
  geometria_panel_prefabricado g;
  ASSERT_TRUE(lee_panel_tipo_murotipo(g, "PANEL_T1.dat"));
  const geometria_panel_prefabricado antes = g;

  // Either ends the request: drawing on with the previous panel's geometry would draw a panel
  // that is not there.
  const std::string falta = ruta_pantalla(CarpetaProyecto + "FALTA.dat");
  const std::string nombrado = " (lo nombra **MUROS en " + ruta_pantalla(ArchivoDatos) + ")";
  try {
    lee_panel_tipo_murotipo(g, "FALTA.dat");
    ADD_FAILURE() << "no Detencion";
  } catch (const Detencion& e) {
    EXPECT_EQ(std::string(e.what()), "no existe el archivo de tipo de panel " + falta + nombrado);
  }
  EXPECT_EQ(avisos_lm(), std::vector<std::string>{"Error no existe archivo   " + falta});

  avisos_registrados().limpia();
  escribe_lineas_murotipo("SIN_DATOS.dat", {"Panel", "**OTRO", "1.0"});
  try {
    lee_panel_tipo_murotipo(g, "SIN_DATOS.dat");
    ADD_FAILURE() << "no Detencion";
  } catch (const Detencion& e) {
    EXPECT_EQ(std::string(e.what()), "falta **DATOS en el archivo de tipo de panel " +
                                         ruta_pantalla(sistema("SIN_DATOS.dat")) + nombrado);
  }
  EXPECT_EQ(avisos_lm(), std::vector<std::string>{"Error no existe cabecera  **DATOS"});
  EXPECT_TRUE(memo_tiene_murotipo("No existe la cabecera **DATOS"));
  EXPECT_EQ(g.H1, antes.H1);
  EXPECT_EQ(g.resguardo, antes.resguardo);
}

// A "**DATOS" value that is no number is reported and read as 0; the rest keeps its place.
TEST_F(LecturaMurotipo, ValorNoNumericoDelPanelSeLeeComoCero) {
  auto v = valores_panel_t1_murotipo();
  v[1] = "abc";  // H2
  escribe_lineas_murotipo("PANEL_T1.dat", lineas_panel_murotipo(v));
  geometria_panel_prefabricado g;
  ASSERT_TRUE(lee_panel_tipo_murotipo(g, "PANEL_T1.dat"));
  EXPECT_EQ(g.H2, 0.0);
  EXPECT_DOUBLE_EQ(g.H1, 3.00);
  EXPECT_DOUBLE_EQ(g.H4, 0.30);
  EXPECT_DOUBLE_EQ(g.resguardo, 0.02);
  EXPECT_FALSE(memo_murotipo.empty());
}

TEST_F(LecturaMurotipo, CuantiaDeUnGrupo) {
  struct Caso {
    const char* notacion;
    double cuantia;
  };
  const Caso casos[] = {
      {"Ø12a0.20", kCuantiaPhi12a020LM},
      {"Ø16a0.20", kCuantiaPhi16a020LM},
      {"4Ø12", kCuantia4Phi12LM},
      {"Ø16a0.20+Ø12a0.20", kCuantiaPhi16a020LM + kCuantiaPhi12a020LM},
      {"12", 0.0},
  };
  for (const Caso& c : casos) {
    double valor = 0.0;
    int n1, p1, n2, p2;
    double s1, s2;
    descompone_notacion_armadura(c.notacion, valor, n1, p1, s1, n2, p2, s2);
    EXPECT_NEAR(cuantia_armadura_murotipo(n1, p1, s1, n2, p2, s2), c.cuantia, 1e-12) << c.notacion;
  }
  // A zero spacing falls back to the count instead of an infinite quantity.
  EXPECT_NEAR(cuantia_armadura_murotipo(4, 12, 0.0, kNoDadoLM, kNoDadoLM, kNoDadoRealLM),
              kCuantia4Phi12LM, 1e-12);
}

// Two readings of the footing meet: the larger quantity stays, in either order, and a change of a
// group that already held steel shows the box once a group.
TEST_F(LecturaMurotipo, CimentacionSeCombinaPorLaMayorCuantia) {
  struct Caso {
    const char* primera;
    const char* segunda;
  };
  for (const Caso& c : {Caso{"Ø12a0.20", "Ø16a0.20"}, Caso{"Ø16a0.20", "Ø12a0.20"}}) {
    SCOPED_TRACE(std::string(c.primera) + " y " + c.segunda);
    ui::servicios_registrados().limpia();
    avisos_registrados().limpia();
    datos_muros_ARMADURA_prefabricado a;
    inicializa_armadura_murotipo(a);
    geometria_panel_prefabricado g;
    const DATOS_CANT_MURO_PREFABRICADO m;
    escribe_cimentacion_lm(c.primera);
    lee_armadura_murotipo(a, "CIMENTACION", g, m);
    EXPECT_TRUE(avisos_lm().empty());  // nothing held before
    escribe_cimentacion_lm(c.segunda);
    lee_armadura_murotipo(a, "CIMENTACION", g, m);
    EXPECT_EQ(avisos_lm(), std::vector<std::string>(9, caja_cuantia_lm()));
    const auto& z = a.armadura_zapatas_PREFABRICADO;
    for (const auto* grupo : {&z.principal_inferior, &z.perimetral, &z.principal_talon2}) {
      EXPECT_EQ(grupo->PHI1, 16);
      EXPECT_DOUBLE_EQ(grupo->S1, 0.20);
      EXPECT_EQ(grupo->N1, kNoDadoLM);
      EXPECT_EQ(grupo->PHI2, kNoDadoLM);
      EXPECT_EQ(grupo->L, kNoDadoRealLM);  // never read for the footing
    }
    EXPECT_DOUBLE_EQ(a.recubrimiento_2, 0.06);
  }
  // Equal quantities change nothing and show nothing; a notation without bars leaves a fresh
  // group not given.
  avisos_registrados().limpia();
  datos_muros_ARMADURA_prefabricado a;
  inicializa_armadura_murotipo(a);
  geometria_panel_prefabricado g;
  const DATOS_CANT_MURO_PREFABRICADO m;
  escribe_cimentacion_lm("12");
  lee_armadura_murotipo(a, "CIMENTACION", g, m);
  EXPECT_EQ(a.armadura_zapatas_PREFABRICADO.reparto_inferior.PHI1, kNoDadoLM);
  escribe_cimentacion_lm("Ø16a0.20");
  lee_armadura_murotipo(a, "CIMENTACION", g, m);
  lee_armadura_murotipo(a, "CIMENTACION", g, m);
  EXPECT_TRUE(avisos_lm().empty());
}

TEST_F(LecturaMurotipo, ArmaduraDelMuroYNivelesDeCercos) {
  datos_muros_ARMADURA_prefabricado a;
  inicializa_armadura_murotipo(a);
  geometria_panel_prefabricado g;
  g.cotas_cercos[3] = 7.0;
  lee_armadura_murotipo(a, "MURO", g, DATOS_CANT_MURO_PREFABRICADO{});
  const auto& z = a.armadura_zapatas_PREFABRICADO;
  EXPECT_EQ(z.principal_superior.PHI1, 12);
  EXPECT_EQ(z.principal_talon.PHI1, 16);
  EXPECT_DOUBLE_EQ(z.principal_talon.S1, 0.15);
  EXPECT_EQ(z.perimetral.N1, 4);
  EXPECT_DOUBLE_EQ(z.principal_talon2.S1, 0.30);
  EXPECT_DOUBLE_EQ(a.recubrimiento_3, 0.04);

  const auto& w = a.armadura_muro_prefabricado;
  EXPECT_EQ(w.numero_refuerzo_cara_tierras, 2);
  EXPECT_EQ(w.refuerzo_cara_tierras[2].PHI1, 12);
  EXPECT_DOUBLE_EQ(w.refuerzo_cara_tierras[2].L, 2.50);
  EXPECT_DOUBLE_EQ(w.refuerzo_cara_tierras[2].SEP_V, 0.10);
  EXPECT_EQ(w.numero_cercos, 3);
  EXPECT_EQ(g.numero_cercos, 3);
  EXPECT_DOUBLE_EQ(g.cotas_cercos[1], 0.50);
  EXPECT_DOUBLE_EQ(g.cotas_cercos[2], 1.50);
  EXPECT_EQ(g.cotas_cercos[3], 7.0);  // the top level is the section drawing's
  EXPECT_DOUBLE_EQ(w.cercos[3].S1, 0.15);
  EXPECT_EQ(w.cercos[3].L, kNoDadoRealLM);
  EXPECT_EQ(w.numero_h_cara_tierras, 3);
  EXPECT_DOUBLE_EQ(w.h_cara_tierras[3].S1, 0.25);
  EXPECT_DOUBLE_EQ(w.contrafuerte_valor_1, 0.30);
  EXPECT_DOUBLE_EQ(w.contrafuerte_valor_2, 0.20);
  EXPECT_EQ(w.vertical_contrafuerte.PHI1, 16);
  EXPECT_EQ(w.v_laterales.VECES, 1);
  EXPECT_DOUBLE_EQ(w.v_laterales_descuento_1, 0.10);
  EXPECT_DOUBLE_EQ(w.v_laterales_descuento_2, 0.05);
  EXPECT_EQ(w.v_laterales_descuento_3, 0.0);  // 0.00 is not stored
  EXPECT_EQ(w.patas.VECES, 1);
  EXPECT_EQ(w.patas.CAPAS, 1);
  EXPECT_EQ(w.patas2.PHI1, 10);
  EXPECT_EQ(w.u.CAPAS, 1);
  EXPECT_DOUBLE_EQ(w.u.S1, 0.30);
  EXPECT_DOUBLE_EQ(w.vertical_cara_exterior_CEN.S1, 0.25);
  EXPECT_EQ(w.reserva_1.PHI1, kNoDadoLM);
  EXPECT_TRUE(avisos_lm().empty());
}

// Counts past the wall's tables, and negative ones (kept as read, they reached the drawings as
// counts of bars), are refused: the memo names the block and the count, the rest of the block is
// not read.
TEST_F(LecturaMurotipo, NivelesDeCercosMasAllaDeLaTablaSeRechazan) {
  const struct {
    std::size_t linea;
    std::string texto;
    std::string memo;
    int refuerzos;
  } casos[] = {
      {4, "11                      niveles de cercos",
       "**ARMADURA_MURO: la cantidad de niveles de cercos (11) supera el máximo de 10", 2},
      {4, "-3                      niveles de cercos",
       "**ARMADURA_MURO: la cantidad de niveles de cercos (-3) fuera de 0..10", 2},
      {1, "-2                      refuerzos cara tierras",
       "**ARMADURA_MURO: la cantidad de refuerzos de cara de tierras (-2) fuera de 0..10", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    auto muro = lineas_armadura_muro_murotipo();
    muro[c.linea] = c.texto;
    auto l = lineas_armadura_cimentacion_murotipo();
    l.insert(l.end(), muro.begin(), muro.end());
    l.emplace_back("**FIN");
    escribe_lineas_murotipo("obra.dat", l);
    datos_muros_ARMADURA_prefabricado a;
    inicializa_armadura_murotipo(a);
    geometria_panel_prefabricado g;
    lee_armadura_murotipo(a, "MURO", g, DATOS_CANT_MURO_PREFABRICADO{});
    EXPECT_TRUE(memo_tiene_murotipo(c.memo));
    EXPECT_EQ(a.armadura_muro_prefabricado.numero_refuerzo_cara_tierras, c.refuerzos);
    EXPECT_EQ(a.armadura_muro_prefabricado.numero_cercos, 0);
    EXPECT_EQ(g.numero_cercos, 0);
  }
}

// A missing block: the search's memo lines, then the request ends naming the block and the point
// file, the record untouched (the drawings used to go on without the block's bars).
TEST_F(LecturaMurotipo, BloqueDeArmaduraAusenteTerminaLaPeticion) {
  const auto puntos = lineas_puntos_murotipo();
  // The point file without the lines of one block, up to the next block.
  auto sin_bloque = [&](const std::string& bloque) {
    std::vector<std::string> l;
    bool dentro = false;
    for (const auto& x : puntos) {
      if (x.rfind("**", 0) == 0) dentro = x == bloque;
      if (!dentro) l.push_back(x);
    }
    return l;
  };
  for (const std::string bloque :
       {"**ARMADURA_CIMENTACION", "**RECUBRIMIENTO_CIMENTACION", "**ARMADURA_MURO"}) {
    SCOPED_TRACE(bloque);
    memo_murotipo.clear();
    escribe_lineas_murotipo("obra.dat", sin_bloque(bloque));
    datos_muros_ARMADURA_prefabricado a;
    inicializa_armadura_murotipo(a);
    a.recubrimiento_1 = 0.09;
    geometria_panel_prefabricado g;
    try {
      lee_armadura_murotipo(a, "MURO", g, DATOS_CANT_MURO_PREFABRICADO{});
      ADD_FAILURE() << "no Detencion";
    } catch (const Detencion& e) {
      EXPECT_EQ(std::string(e.what()),
                "falta " + bloque + " en el archivo de puntos " + ruta_pantalla(ArchivoDatos));
    }
    EXPECT_TRUE(memo_tiene_murotipo("Falta " + bloque));
    // The blocks are read in their order: the cover only before the wall's block.
    EXPECT_EQ(a.recubrimiento_1, bloque == "**ARMADURA_MURO" ? 0.05 : 0.09);
    EXPECT_EQ(a.armadura_muro_prefabricado.numero_cercos, 0);
    EXPECT_EQ(g.numero_cercos, 0);
  }
}

// A cover that is no number ends the request with the conversion error; the covers stay.
TEST_F(LecturaMurotipo, RecubrimientoNoNumericoTerminaConErrorDeConversion) {
  escribe_lineas_murotipo("obra.dat", {"**RECUBRIMIENTO_CIMENTACION", "0.05 abc 0.04", "**FIN"});
  datos_muros_ARMADURA_prefabricado a;
  a.recubrimiento_1 = 0.09;
  geometria_panel_prefabricado g;
  EXPECT_THROW(lee_armadura_murotipo(a, "", g, DATOS_CANT_MURO_PREFABRICADO{}), ErrorConversion);
  EXPECT_EQ(a.recubrimiento_1, 0.09);
}
