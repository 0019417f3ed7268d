// The deck-model readers one by one against the slab job of data/tablero/ with lines changed: each
// reader's message for a missing file, a missing block and a malformed number (each a halt), the
// spans without live load, the combination flags and codes, the diaphragm widths of one span, the
// optional settlement, the skews of the setting-out, the voids of a slab deck and the prestress
// segments.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bridges/composite/lectores_planta_tablero.hpp"
#include "bridges/composite/lectores_tablero.hpp"
#include "bridges/composite/tests/ayuda_tablero.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"

namespace {

class tablero_Lectores : public tablero_Prueba {
 protected:
  // The general data of the fixture (2 spans of 2 divisions), as the driver reads them first.
  void generales() { lee_datos_generales_zevu(TituloProyecto, NumeroVanos, DivisionesVano); }
};

struct tablero_CasoMensaje {
  const char* nombre;
  std::function<void()> lectura;
  const char* archivo;     // "datos", "cpa" or "re1": the file the reader opens
  std::string cabecera;    // its block
  std::string linea_mala;  // a line of the block, and what it becomes to hold a malformed number
  std::string linea_rota;
};

TEST_F(tablero_Lectores, CadaLectorSeDetieneConSuMensajeSinArchivoSinBloqueYConUnNumeroMalo) {
  const tablero_CasoMensaje casos[] = {
      {"datos generales", [this] { generales(); }, "datos", "**DATOS_GENERALES", "2 2", "2 x"},
      {"materiales", [] { lee_caracteristicas_materiales_tablero(nullptr); }, "datos",
       "**CARACTERISTICAS_MATERIALES", "5100 1.15 2100000", "5100 1,15 2100000"},
      {"cargas", [] { lee_cargas_tablero(CargasTablero, NumeroCarrosTipo, CarrosTipo, nullptr); },
       "datos", "**CARGAS", "20 15", "20 15º"},
      {"combinaciones", [] { lee_bloque_combinaciones("**COMBINACION_ESTO", CombinacionesESTO); },
       "cpa", "**COMBINACION_ESTO", "1 1", "1 uno"},
      {"código de secciones", [] { lee_codigo_def_secciones(); }, "datos",
       "**CODIGO_DEF_SECCIONES", "**CODIGO_DEF_SECCIONES",
       "**CODIGO_DEF_SECCIONES\r\ndos"},
      {"velocidad", [] { lee_velocidad_maxima(); }, "datos", "**VELOCIDAD_MAXIMA_KM/H", "80",
       "80km"},
      {"prueba de carga", [] { lee_prueba_carga(nullptr); }, "datos", "**PRUEBA_DE_CARGA",
       "1 5.0 0.5", "1 5.0 0.5.1"},
      {"apoyos provisionales", [] { lee_apoyos_provisionales(nullptr); }, "datos",
       "**APOYOS_PROVISIONALES", "-1 1", "-1 1a"},
      {"recubrimiento", [] { lee_recubrimiento(nullptr); }, "datos", "**RECUBRIMIENTO", "0.035",
       "3.5cm"},
      {"anclaje", [] { lee_anclaje_pretensado(); }, "datos", "**ANCLAJE_PRETENSADO", "0.3", "O.3"},
      {"pilas", [] { lee_definicion_pilas_zevu(nullptr); }, "datos", "**DEFINICION_PILAS",
       "108 1", "108 1.5"},
      {"modelo Ec", [] { lee_modelo_Ec_tablero(); }, "datos", "**MODELO_EC", "**MODELO_EC",
       "**MODELO_EC\r\nIII"},
      {"esviajes", [] { lee_esviaje_apoyos(); }, "re1", "**REPLANTEO_EN_PLANTA",
       "3 0 1006.0 2008.0 120 120 0 12.0", "3 0 1006.0 2008.0 120 12O 0 12.0"},
      {"aligeramientos", [] { lee_aligeramientos_zevu(nullptr); }, "datos", "**ALIGERAMIENTOS",
       "1 0.5 0.2", "1 0.5 0,2"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string archivo = std::string(c.archivo) == "datos" ? "obra.CPA"
                                : std::string(c.archivo) == "cpa" ? "hipotesis.CPA"
                                                                   : "obra.re1";
    usa();
    generales();
    const std::string ruta = std::string(c.archivo) == "re1" ? BaseObra + ".RE1" : sistema(archivo);
    // A malformed number.
    const Cambios roto = {{c.linea_mala, c.linea_rota}};
    usa(std::string(c.archivo) == "datos" ? roto : Cambios{},
        std::string(c.archivo) == "cpa" ? roto : Cambios{},
        std::string(c.archivo) == "re1" ? roto : Cambios{});
    EXPECT_EQ(detencion(c.lectura), "Error de lectura numero 106 (formato numérico no válido) en " +
                                        c.cabecera + " de " + ruta_pantalla(ruta));
    // The block missing.
    const Cambios sin_bloque = {{c.cabecera, "**" + c.cabecera}};
    usa(std::string(c.archivo) == "datos" ? sin_bloque : Cambios{},
        std::string(c.archivo) == "cpa" ? sin_bloque : Cambios{},
        std::string(c.archivo) == "re1" ? sin_bloque : Cambios{});
    EXPECT_EQ(detencion(c.lectura), "No se encontró " + c.cabecera + " en " + ruta_pantalla(ruta));
    // The file missing.
    usa();
    std::filesystem::remove(host(archivo));
    EXPECT_EQ(detencion(c.lectura),
              "Error 2 (no existe el fichero) en la apertura del fichero " + ruta_pantalla(ruta));
  }
}

TEST_F(tablero_Lectores, LosVanosSinSobrecargaSoloSeListanConMasDeDiezVanos) {
  // Ten spans: the next line is not read as a list.
  usa({{"2 2", "10 2"}, {"**CARACTERISTICAS_MATERIALES", "3 4 5 60"}});
  generales();
  EXPECT_EQ(NumeroVanosSinSobrecarga, 0);
  EXPECT_EQ(NumeroBarrasTablero, 20);
  // Eleven: the line lists three spans; 60 is past the table and ignored.
  usa({{"2 2", "11 2"}, {"**CARACTERISTICAS_MATERIALES", "3 4 5 60"}});
  generales();
  EXPECT_EQ(NumeroVanosSinSobrecarga, 3);
  EXPECT_TRUE(VanosSinSobrecarga[4]);
  EXPECT_TRUE(VanosSinSobrecarga[5]);
  EXPECT_FALSE(VanosSinSobrecarga[3]);
  EXPECT_FALSE(VanosSinSobrecarga[47]);
}

// Spans and divisions size every per-span and per-point table: -1 spans indexed a table at -1,
// 2,147,483,647 divisions overflowed spans × divisions, and a list of spans without live load of
// that many entries read on for ever. Each ends the request naming the count, the block and the
// file; the largest deck the tables hold (43 spans, 1291 setting-out points) is read.
TEST_F(tablero_Lectores, VanosYDivisionesFueraDeLasTablasDetienenNombrandoBloqueYFichero) {
  struct Caso {
    const char* linea;
    const char* lista;  // the line after it
    const char* mensaje;
  } casos[] = {
      {"-1 2", "", "Número de vanos fuera de rango (-1; 1 a 43)"},
      {"0 2", "", "Número de vanos fuera de rango (0; 1 a 43)"},
      {"44 2", "", "Número de vanos fuera de rango (44; 1 a 43)"},
      {"3 2147483647", "", "Número de divisiones por vano fuera de rango (2147483647; 1 a 430)"},
      {"43 31", "", "Número de divisiones por vano fuera de rango (31; 1 a 30)"},
      {"2 0", "", "Número de divisiones por vano fuera de rango (0; 1 a 645)"},
      {"11 2", "2147483647 1",
       "Número de vanos sin sobrecarga fuera de rango (2147483647; 0 a 48)"},
      {"11 2", "2 3 -1", "Vano sin sobrecarga fuera de rango (-1; 0 a 47)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea);
    usa({{"2 2", c.linea}, {"**CARACTERISTICAS_MATERIALES", c.lista}});
    try {
      generales();
      ADD_FAILURE() << "sin detenerse";
    } catch (const ErrorRango& e) {
      EXPECT_EQ(std::string(e.what()), std::string(c.mensaje) +
                                           " en el bloque **DATOS_GENERALES del fichero " +
                                           ruta_pantalla(ArchivoDatos));
    }
  }
  usa({{"2 2", "43 30"}, {"**CARACTERISTICAS_MATERIALES", "0"}});
  generales();
  EXPECT_EQ(NumeroBarrasTablero, 1290);
}

TEST_F(tablero_Lectores, CasosDeCargaEnSuOrdenDeRanurasYElSextoSiempreUno) {
  lee_hipotesis_combinaciones_modos();
  const hipotesis_tablero& h = HipotesisTablero[3];
  EXPECT_EQ(h.letra, U'G');
  const double elu[] = {3.1, 3.2, 3.5, 3.4, 3.3, 1.0};  // read 3.1 3.2 3.3 3.4 3.5 (9.9 ignored)
  for (int k = 1; k <= 6; ++k) EXPECT_DOUBLE_EQ(h.elu[k], elu[k - 1]) << k;
  EXPECT_DOUBLE_EQ(h.els[3], 3.0);
  EXPECT_DOUBLE_EQ(HipotesisTablero[2].elu[6], 1.0);  // the letter P too
  EXPECT_EQ(HipotesisTablero[13].letra, U'A');
}

TEST_F(tablero_Lectores, CombinacionesConBanderasCodigosYLaEsplDosVeces) {
  NumeroFamiliasPretensado = 1;
  lee_hipotesis_combinaciones_modos();
  const combinaciones_tablero& c = CombinacionesESPL;
  ASSERT_EQ(c.numero, 2);
  EXPECT_EQ(c.tipos[2], 7);
  EXPECT_TRUE(c.incluidas[2][2]);   // prestress, with a family
  EXPECT_FALSE(c.incluidas[2][3]);  // 0
  EXPECT_FALSE(c.incluidas[2][4]);  // 2 reads as false
  EXPECT_EQ(c.codigos[2][1], U'A');
  EXPECT_EQ(c.codigos[2][15], U'O');
  // The second set gets the first ESPL block again, never the second one.
  EXPECT_EQ(CombinacionesESPL2.numero, 2);
  EXPECT_EQ(CombinacionesESPL2.tipos[1], 6);
  EXPECT_EQ(CombinacionesESPL2.codigos[1][8], U'H');
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(tablero_Lectores, SinFamiliasDePretensadoLaBanderaDosEsFalsa) {
  ASSERT_EQ(NumeroFamiliasPretensado, 0);
  lee_bloque_combinaciones("**COMBINACION_ESTO", CombinacionesESTO);
  EXPECT_FALSE(CombinacionesESTO.incluidas[1][2]);
  EXPECT_TRUE(CombinacionesESTO.incluidas[1][1]);
}

TEST_F(tablero_Lectores, UnaLineaDeCodigosCortaNoTomaLaLineaSiguiente) {
  // Thirteen codes: the last two are reported, and the next combination is read whole.
  usa({}, {{"**COMBINACION_ESTI", "**COMBINACION_ESTI"}});
  const std::string mala = "A B C D E F G H I J K L M";
  std::string bytes = lee_bytes("hipotesis.CPA");
  const std::string buena = "A B C D E F G H I J K L M N O\r\n";
  const auto p = bytes.find(buena, bytes.find("**COMBINACION_ESTI"));
  bytes.replace(p, buena.size(), mala + "\r\n");
  escribe_bytes("hipotesis.CPA", bytes);
  NumeroFamiliasPretensado = 1;
  lee_bloque_combinaciones("**COMBINACION_ESTI", CombinacionesESTI);
  const std::string aviso = "Error en lectura de cabecera **COMBINACION_ESTI en " + ArchivoCpa +
                            ". Revise el arcivo CPA";
  EXPECT_EQ(avisos().textos(), (std::vector<std::string>{aviso, aviso}));
  EXPECT_EQ(CombinacionesESTI.codigos[1][13], U'M');
  EXPECT_EQ(CombinacionesESTI.codigos[1][14], U'\0');
  EXPECT_TRUE(CombinacionesESTI.incluidas[2][1]);
  EXPECT_TRUE(CombinacionesESTI.incluidas[2][2]);
  EXPECT_EQ(CombinacionesESTI.codigos[2][15], U'O');
}

TEST_F(tablero_Lectores, UnVanoLeeUnSoloAnchoDeRiostra) {
  usa({{"2 2", "1 2"}, {"1.2 1.5", "1.2"}});
  generales();
  AnchoRiostraPilas = -1.0;
  lee_ancho_riostra();
  EXPECT_DOUBLE_EQ(AnchoRiostraEstribos, 1.2);
  EXPECT_DOUBLE_EQ(AnchoRiostraPilas, -1.0);
}

TEST_F(tablero_Lectores, SinBloqueDeDescensoElDescensoEsCero) {
  DescensoApoyos = 5.0;
  usa({{"**DESCENSO_DE_APOYOS", "**DESCENSO"}});
  lee_descenso_apoyos_tablero(nullptr);
  EXPECT_DOUBLE_EQ(DescensoApoyos, 0.0);
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(tablero_Lectores, ApoyosProvisionalesConLineaVaciaONumeroQueNoEsEntero) {
  generales();
  usa({{"**APOYOS_PROVISIONALES", "**APOYOS_PROVISIONALES\r\n"}});  // its first line empty
  lee_apoyos_provisionales(nullptr);
  EXPECT_EQ(NumeroApoyosProvisionales[2], 0);
  EXPECT_TRUE(avisos().avisos.empty());
  usa({{"**APOYOS_PROVISIONALES", "**APOYOS_PROVISIONALES\r\n0\r\ndos"}});
  lee_apoyos_provisionales(nullptr);
  EXPECT_EQ(NumeroApoyosProvisionales[2], 0);
  EXPECT_EQ(ultimo_aviso(),
            "No se han definido apoyos provisionales en el apoyo 2. Nº de apoyos provisionales =0");
}

TEST_F(tablero_Lectores, CondicionesDeSismoYOpcionU) {
  lee_condiciones_apoyo_sismo();
  EXPECT_EQ(NumeroVanos, 2);
  EXPECT_EQ(CondicionesApoyoSismo[2][1], 1);
  EXPECT_EQ(CondicionesApoyoSismo[3][0], 0);
  EXPECT_TRUE(SismoOpcionU);
  usa({{"U", ""}});
  lee_condiciones_apoyo_sismo();
  EXPECT_FALSE(SismoOpcionU);
}

TEST_F(tablero_Lectores, FuerzasDeTeflonesSoloCuandoSePiden) {
  TFuerzasTeflones cp, tot;
  cp[1] = 99.0;
  lee_fuerzas_teflones(false, 2, cp, tot);
  EXPECT_DOUBLE_EQ(cp[1], 99.0);
  lee_fuerzas_teflones(true, 2, cp, tot);
  EXPECT_DOUBLE_EQ(cp[3], 30.0);
  EXPECT_DOUBLE_EQ(tot[1], 11.0);
  EXPECT_DOUBLE_EQ(tot[4], 0.0);
}

TEST_F(tablero_Lectores, ValoresLeiblesPeroErroneosSeAvisanYSeConservan) {
  std::string bytes = lee_bytes("obra.CPA");
  bytes.replace(bytes.find("**CODIGO_DEF_SECCIONES\r\n2"), 25, "**CODIGO_DEF_SECCIONES\r\n4");
  escribe_bytes("obra.CPA", bytes);
  lee_codigo_def_secciones();
  EXPECT_EQ(CodigoDefSecciones, 4);
  EXPECT_EQ(avisos().textos(),
            (std::vector<std::string>{"Código de definición de secciones erroneo.\nRevise los datos...",
                                      "Revise el código de definición de secciones"}));
  // Two pier sections of type below 1: one error box names the file, the pier and the first
  // section, and counts the other (three boxes a section once); the types are kept.
  avisos_registrados().limpia();
  generales();
  usa({{"100 1\r\n108 1", "100 0\r\n108 -2"}});
  lee_definicion_pilas_zevu(nullptr);
  EXPECT_EQ(Pilas[2].tipo_seccion[1], 0);
  EXPECT_EQ(Pilas[2].tipo_seccion[2], -2);
  EXPECT_EQ(avisos_registrados().avisos,
            (std::vector<Aviso>{
                {TipoAviso::ErrorOk,
                 "Tipo de sección de pila no válido en " + ruta_pantalla(ArchivoDatos) +
                     " (**DEFINICION_PILAS): la sección 1 de la pila del apoyo 2 es del tipo 0; "
                     "el tipo ha de ser 1 o mayor (y 1 más)"}}));
}

TEST_F(tablero_Lectores, UnCamionDePruebaConVoladizoTraseroNegativoSeDetiene) {
  usa({{"9", "6"}});
  EXPECT_EQ(detencion([] { lee_camion_prueba_carga(); }), "Revise la def. del camión tipo");
  EXPECT_EQ(avisos().textos().front(),
            "\nExiste un error en la definición del camión tipo\n"
            "La distancia del eje trasero al borde del cami¢n es negativa\n"
            "D_tras = -2.00Se aborta la ejecución. Corrija el error");
}

// ---- Setting-out, prestress and voids ----------------------------------------------------------

TEST_F(tablero_Lectores, ReplanteoRelativoAlPrimerPuntoYEsviajes) {
  generales();
  lee_replanteo_tablero();
  EXPECT_DOUBLE_EQ(X0Replanteo, 1000.0);
  EXPECT_DOUBLE_EQ(Y0Replanteo, 2000.0);
  EXPECT_DOUBLE_EQ(XReplanteo[1], 0.0);
  EXPECT_DOUBLE_EQ(YReplanteo[5], 24.0);
  double luz = 0.0;
  calcula_luz_media_vanos(luz);
  EXPECT_DOUBLE_EQ(luz, 15.0);
  lee_esviaje_apoyos();
  // a = 150, b = 50 grads gives 0 degrees; a = b gives 90.
  EXPECT_DOUBLE_EQ(EsviajeApoyos[1], 0.0);
  EXPECT_DOUBLE_EQ(EsviajeApoyos[2], 90.0);
  EXPECT_DOUBLE_EQ(EsviajeApoyos[3], 90.0);
}

TEST_F(tablero_Lectores, UnReplanteoIlegibleSeAvisaYDetieneLaLectura) {
  generales();
  usa({}, {}, {{"4 0 1012.0 2016.0 100 0 0 12.0", "4 0 1012,0 2016.0 100 0 0 12.0"}});
  EXPECT_EQ(detencion([this] { lee_replanteo_con_aviso(&registro_); }),
            "Revise los datos del archivo .RE1");
  EXPECT_EQ(avisos().textos().front(),
            "Error de lectura en archivo " + BaseObra + ".RE1 de replanteo");
  EXPECT_EQ(registro_.lineas, std::vector<std::string>{"Lectura replanteo..."});
}

TEST_F(tablero_Lectores, TramosDePretensadoPorTipo) {
  lee_pretensado_tablero(nullptr);
  const familia_pretensado_tablero& f = FamiliasPretensado[1];
  ASSERT_EQ(f.numero_tramos, 2);
  // Type 1: 1.0 and 3.0, then 4.0 and 5.0; value 2 repeats value 1.
  const double tipo1[] = {1.0, 1.0, 3.0, 4.0, 5.0};
  // Type 4: 2.5 is values 1, 2 and 3; 3.0 value 4.
  const double tipo4[] = {2.5, 2.5, 2.5, 3.0, 0.0};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_DOUBLE_EQ(f.tramos[1].valores[k], tipo1[k - 1]) << k;
    EXPECT_DOUBLE_EQ(f.tramos[2].valores[k], tipo4[k - 1]) << k;
  }
  EXPECT_EQ(f.numero_etapas, 2);
  EXPECT_EQ(f.fase_etapa[2], 2);
  EXPECT_DOUBLE_EQ(f.porcentaje_etapa[2], 40.0);
  EXPECT_DOUBLE_EQ(PretensadoFinal1, 7.0);
  EXPECT_EQ(TrazadosPlanta[1].tramos[1].tipo, 3);
  EXPECT_DOUBLE_EQ(TrazadosPlanta[1].tramos[1].valores[5], 5.0);
}

TEST_F(tablero_Lectores, UnTipoDeTramoDesconocidoSeAvisaYSigue) {
  // One family and one layout, each of a single segment of type 7: nothing more is read for it.
  datos_lineas({"t", "**PRETENSADO", "1", "0.1 0.2 0.3", "1", "7", "10 20 30 2 1 60 2 40", "7 8 9",
                "*TIPOS_DE_TRAZADO_EN_PLANTA", "1", "1 2 3", "1", "9"});
  lee_pretensado_tablero(nullptr);
  EXPECT_EQ(FamiliasPretensado[1].numero_etapas, 2);
  EXPECT_DOUBLE_EQ(PretensadoFinal3, 9.0);
  EXPECT_EQ(TrazadosPlanta[1].tramos[1].tipo, 9);
  EXPECT_EQ(avisos().textos(),
            (std::vector<std::string>{
                "\nError en los datos del pretensado:  - se ha definido un tipo de tramo desconocido",
                "Revise el pretensado",
                "Error en los datos del pretensado:\n  - se ha definido un tipo de tramo desconocido",
                "Revise el pretensado"}));
}

TEST_F(tablero_Lectores, HuecosApiladosYTramosAligerados) {
  lee_aligeramientos_zevu(nullptr);
  const auto& fila = AligeramientosTipo[1];
  EXPECT_DOUBLE_EQ(fila[1], 3.0);
  // Hole 1 as given; the stack of two at x = 2 from y = 1.0 gives kind-4 holes at 1.0 and 0.8.
  const double esperado[] = {1, 0.5, 0.8, 0, 0.4, 0.4, 4, 2, 1.0, 1, 0.5, 0.2,
                             4, 2, 0.8, 1, 0.5, 0.3};
  for (int k = 0; k < 18; ++k) EXPECT_DOUBLE_EQ(fila[k + 2], esperado[k]) << k;
  EXPECT_EQ(NumeroTramosAligerados, 2);
  EXPECT_DOUBLE_EQ(TramosAligerados[1][5], 1.0);  // four fields
  EXPECT_DOUBLE_EQ(TramosAligerados[2][5], 0.5);
  // An unreadable fifth value is 1.0; an unreadable fourth halts.
  usa({{"10 20 1 1 0.5", "10 20 1 1 medio"}});
  lee_aligeramientos_zevu(nullptr);
  EXPECT_DOUBLE_EQ(TramosAligerados[2][5], 1.0);
  usa({{"10 20 1 1 0.5", "10 20 1 uno"}});
  EXPECT_EQ(detencion([] { lee_aligeramientos_zevu(nullptr); }), "Error al leer tramo aligerado 2");
}

TEST_F(tablero_Lectores, UnaPilaDeTresRectangulosBajaPorSusAlturas) {
  datos_lineas({"t", "**ALIGERAMIENTOS", "1", "3", "5 3 0.7 1.0", "1 0.5 0.2", "1 0.5 0.3",
                "1 0.5 0.1", "0"});
  lee_aligeramientos_zevu(nullptr);
  for (int k = 1; k <= 3; ++k) {
    const double y[] = {1.0, 0.8, 0.5};
    EXPECT_DOUBLE_EQ(AligeramientosTipo[1][6 * (k - 1) + 2], 4.0);
    EXPECT_DOUBLE_EQ(AligeramientosTipo[1][6 * (k - 1) + 4], y[k - 1]);
  }
}

TEST_F(tablero_Lectores, TreintaHuecosGuardanVeinticincoYLaLecturaSigueTrasEllos) {
  std::vector<std::string> l = {"t", "**ALIGERAMIENTOS", "2", "30"};
  for (int k = 1; k <= 30; ++k) l.push_back("1 " + std::to_string(k) + " 0 0 0.1 0.1");
  l.insert(l.end(), {"1", "2 7 0 0 0.2 0.3", "0"});
  datos_lineas(l);
  lee_aligeramientos_zevu(nullptr);
  EXPECT_EQ(avisos().textos(),
            (std::vector<std::string>{"El número de Huecos (30) supera el máximo admitido. Solo se "
                                      "leerán los primeros 25 Huecos"}));
  EXPECT_DOUBLE_EQ(AligeramientosTipo[1][1], 25.0);
  EXPECT_DOUBLE_EQ(AligeramientosTipo[1][6 * 24 + 3], 25.0);  // x of hole 25
  // The next type is read from its own lines.
  EXPECT_DOUBLE_EQ(AligeramientosTipo[2][1], 1.0);
  EXPECT_DOUBLE_EQ(AligeramientosTipo[2][2], 2.0);
  EXPECT_DOUBLE_EQ(AligeramientosTipo[2][3], 7.0);
}

TEST_F(tablero_Lectores, HuecosDeDerechaAIzquierdaDetienen) {
  datos_lineas({"t", "**ALIGERAMIENTOS", "1", "2", "1 3 0 0 0.1 0.1", "1 2 0 0 0.1 0.1", "0"});
  EXPECT_EQ(detencion([] { lee_aligeramientos_zevu(nullptr); }),
            "Error en definición de aligeramientos. Deben introducirse de izquierda a derecha");
}

}  // namespace
