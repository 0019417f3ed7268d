// Heads of the check listings along the deck, byte for byte against their fixed layouts (margins,
// rules, Windows-1252 characters, CR LF), the frame-program table opener and the small helpers.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bridges/composite/comprobaciones/cabeceras_listados.hpp"
#include "bridges/composite/tests/ayuda_kalmor.hpp"
#include "bridges/composite/tests/ayuda_obra.hpp"
#include "common/cp1252.hpp"
#include "common/listados.hpp"
#include "common/ruta.hpp"

namespace {

// Expected bytes of lines given in UTF-8: each line encoded and ended by CR LF.
std::string cab_bytes(const std::vector<std::string>& lineas) {
  // Expected texts are written in UTF-8 and compared as Windows-1252 bytes, so an accented letter
  // counts as one byte here, as it does in the listing. An empty element yields a bare CR LF,
  // which is how the blank lines of a head are expected; the last line gets its CR LF too.
  std::string s;
  for (const auto& l : lineas) s += utf8_a_cp1252(l) + "\r\n";
  return s;
}

// Left margin of three blanks. It has to stay above the three rules below, which are built from
// it: namespace-scope strings are initialised in the order they are defined.
const std::string cab_m = "   ";
// The rules' lengths leave out the margin: 3 + 78 = 81 characters for bending, 3 + 76 = 79 for
// shear and deformations, and 3 + 87 = 90 for the underscored one of the other heads.
const std::string cab_guiones78 = cab_m + std::string(78, '-');
const std::string cab_guiones76 = cab_m + std::string(76, '-');
const std::string cab_ancha = cab_m + std::string(87, '_');

// Lets each test state a head as a list of lines: `escribe` runs the routine on a real file in the
// temporary job folder and hands back the raw bytes, to be compared with `cab_bytes`.
class PosprocesoCabeceras : public obra_EnCarpeta {
 protected:
  // Creates l.txt, lets `cuerpo` write into it and closes it before reading it back, so that the
  // bytes are complete. The name is reused by every call, also within a loop, so each result holds
  // one head only because the file starts empty again.
  std::string escribe(const std::function<void(TArchivoTexto&)>& cuerpo) {
    TArchivoTexto f;
    f.asigna(sistema("l.txt"));
    f.crea();
    cuerpo(f);
    f.cierra();
    return lee_bytes("l.txt");
  }
};

TEST_F(PosprocesoCabeceras, LaCabeceraDeFlexionTieneTreceLineasConLaUnidadEnCincoMomentos) {
  // The unit is passed as bare text and lands inside the brackets of the five moment columns; the
  // abscissa stays in [m].
  const std::string t = escribe([](TArchivoTexto& f) { escribe_cabecera_flexion_elu(f, "t"); });
  EXPECT_EQ(t, cab_bytes({
                   cab_m + "ELU: FLEXION DEL TABLERO.",
                   cab_m + "MODELO: Fisurado",
                   "",
                   cab_m + "LEYENDA",
                   cab_m + "Sección Metálica:   + Md metal > Mrd metal",
                   cab_m + "Sección Mixta   :   * Md min   > Mrd neg",
                   cab_m + "Sección Mixta   :   ! Md max   > Mrd pos",
                   "",
                   cab_guiones78,
                   cab_m + "Vano     x   der/izq      Md metal   Mrdmetneg   Md min   Mrd neg   Mfrd neg",
                   cab_m + "                                     Mrdmetpos   Md max   Mrd pos   Mfrd pos",
                   cab_m + "        [m]                 [m.t]     [m.t]     [m.t]   [m.t]     [m.t]",
                   cab_guiones78,
               }));
  // With "kN" the gaps between the units keep their width, so nothing is realigned: each unit is
  // one character longer than "t" and the fifth one starts four characters further right. Only
  // this line is looked for, with its CR LF, so trailing blanks would make it fail.
  const std::string kn = escribe([](TArchivoTexto& f) { escribe_cabecera_flexion_elu(f, "kN"); });
  EXPECT_NE(kn.find(cab_m + "        [m]                 [m.kN]     [m.kN]     [m.kN]   [m.kN]     "
                            "[m.kN]\r\n"),
            std::string::npos);
}

TEST_F(PosprocesoCabeceras, LaCabeceraDeCortanteTieneTreceLineasYSuLineaDeUnidadesAcabaEnBlanco) {
  const std::string t = escribe([](TArchivoTexto& f) { escribe_cabecera_cortante_elu(f, "t"); });
  // Trailing blanks belong to the layout: the two legend lines on Vrd, the padded "Vd max" line
  // and the units line end in them, and an editor that strips line ends inside these literals
  // would break the comparison.
  EXPECT_EQ(t, cab_bytes({
                   cab_m + "ELU: CORTANTE EN ALMAS.",
                   cab_m + "MODELO: Fisurado",
                   "",
                   cab_m + "LEYENDA:",
                   cab_m + "NOTA: Esfuerzos solicitantes y resistentes por alma.",
                   cab_m + " * Vd min   > Vrd ",
                   cab_m + " ! Vd max   > Vrd ",
                   "",
                   cab_guiones76,
                   cab_m + "Vano     x   der/izq       Vd min       Vrd         Vcrd       Vpost",
                   cab_m + "                           Vd max                                   ",
                   cab_m + "        [m]                 [t]         [t]       [t]       [t] ",
                   cab_guiones76,
               }));
  // Four force units change here, again with the gaps of the "t" version and the blank before CR
  // LF.
  const std::string kn = escribe([](TArchivoTexto& f) { escribe_cabecera_cortante_elu(f, "kN"); });
  EXPECT_NE(kn.find("[kN]         [kN]       [kN]       [kN] \r\n"), std::string::npos);
}

TEST_F(PosprocesoCabeceras, LaCabeceraDeInteraccionLlevaLosCaracteresDeLaPaginaDeCodigosYTabuladores) {
  // This head takes no unit: its columns are fixed in [mt] and [t].
  const std::string t = escribe([](TArchivoTexto& f) { escribe_cabecera_interaccion_elu(f); });
  // The cent sign in "parab¢lico" is intended. Its byte A2 is ó in the DOS code pages 437 and 850,
  // whereas "Línea" carries the Windows-1252 í (ED). Writing a proper ó would give byte F3 and a
  // mismatch. The first units line ends in three tabs, not blanks.
  EXPECT_EQ(t, cab_bytes({
                   cab_m + "ELU: INTERACCION.",
                   cab_m + "MODELO: Fisurado",
                   "",
                   cab_m + "1¦ Línea: Envolvente Tdmin y concomitantes",
                   cab_m + "2¦ Línea: Envolvente Tdmax y concomitantes",
                   cab_m + "3¦ Línea: Envolvente Vdmin y concomitantes",
                   cab_m + "4¦ Línea: Envolvente Vdmax y concomitantes",
                   cab_m + "5¦ Línea: Envolvente Mdmin y concomitantes",
                   cab_m + "6¦ Línea: Envolvente Mdmax y concomitantes",
                   "",
                   cab_m + "LEYENDA:",
                   cab_m + "Zona -5: Fuera del diagrama.",
                   cab_m + "Zona  1: Vd < 0.5Vcr       / Md < Mfrd",
                   cab_m + "Zona  2: Vd < 0.5Vcr       / Mfrd < Md < Mrd",
                   cab_m + "Zona  3: 0.5Vcr < Vd < Vcr / Md < Mfrd",
                   cab_m + "Zona  4: 0.5Vcr < Vd < Vcr / Mfrd < Md < Mrd / (Vd,Md) interior a tramo "
                           "parab¢lico",
                   cab_m + "Zona  5: Vcr < Vd < Vcr    / Md < Mfrd",
                   cab_m + "      !: Abs(Tdmin)>Trd",
                   cab_m + "      *: Abs(Tdmax)>Trd",
                   "",
                   cab_ancha,
                   cab_m + "Vano x   der    Tdmin   Vdmin    Mdmin    Vrd     Vcr     Mrd    Mfrd  Zona Coef",
                   cab_m + "         izq    Tdmax   Vdmax    Mdmax    Vrd     Vcr     Mrd    Mfrd  Zona Coef",
                   cab_m + "    [m]         [mt]     [t]      [mt]    [t]     [t]    [mt]    [mt]     \t\t\t",
                   cab_m + "                                          Trd                               At  Al/h",
                   cab_m + "                                          [mt]                            [cm2/m] [cm2/m]",
                   cab_ancha,
               }));
  // These two searches pin the raw bytes without going through `utf8_a_cp1252`. A hexadecimal
  // escape takes in every hexadecimal digit that follows, so "\xEDnea" and "\xA2lico" work only
  // because n and l are not such digits.
  EXPECT_NE(t.find("   1\xA6 L\xEDnea"), std::string::npos);
  EXPECT_NE(t.find("parab\xA2lico"), std::string::npos);
}

TEST_F(PosprocesoCabeceras, LaCabeceraDePlastificacionesDependeDeCombinacionTiempoYModelo) {
  // The texts are the lines that vary, without their margin, which is added when the expected head
  // is put together. `titulo` reflects both the combination and the time, `modelo` the cracking
  // flag, and `acero` and `hormigon` the stress limits printed in the legend.
  struct Caso {
    int combinacion, tiempo;
    bool fisurado;
    std::string titulo, modelo, acero, hormigon;
  };
  // Combination 1 goes with 0.75 fy and 0.500 fck,j, combination 2 with 0.90 fy and 0.625 fck,j.
  // Time 1 is spelt "infinito" here, while the cracking heads write "inf".
  const Caso casos[] = {
      {1, 0, true, "PLASTIFICACIONES LOCALES / COMBINACION: FRECUENTE / t= 0", "MODELO: Fisurado",
       "Acero:      + s_co > 0.75 fy", "            ! compresión > 0.500 fck,j"},
      {2, 1, false, "PLASTIFICACIONES LOCALES / COMBINACION: POCO PROBABLE / t= infinito",
       "MODELO: NO fisurado", "Acero:      + s_co > 0.90 fy",
       "            ! compresión > 0.625 fck,j"},
  };
  for (const Caso& c : casos) {
    const std::string t = escribe([&](TArchivoTexto& f) {
      escribe_cabecera_plastificaciones_locales(f, c.combinacion, c.tiempo, c.fisurado);
    });
    // Three lines are given without `cab_m`: the first "Acero" heading, the "Vano" line and the
    // last units line. Their leading blanks are the whole indentation, so adding the margin would
    // shift them by three columns.
    EXPECT_EQ(t, cab_bytes({
                     cab_m + c.titulo,
                     cab_m + c.modelo,
                     "",
                     cab_m + "LEYENDA",
                     cab_m + c.acero,
                     cab_m + "Hormigón:   * fisuración",
                     cab_m + c.hormigon,
                     "",
                     cab_ancha,
                     cab_m + "Primera línea: Tensiones Acero estructural",
                     cab_m + "Segunda línea: Tensiones Losa Tablero       Losa  Fondo         Cartela s/pila ",
                     cab_ancha,
                     "                            Acero",
                     "      Vano  x   der/izq     s_sup     s_inf      t       s_co_sup   s_co_inf",
                     cab_m + "     [m]               [Kg/cm2]  [Kg/cm2]  [Kg/cm2]  [Kg/cm2]   [Kg/cm2]",
                     cab_m + "                            Hormigón",
                     cab_m + "                         s_sup     s_inf     s_sup    s_inf      s_sup      s_inf ",
                     "                          [Kg/cm2]  [Kg/cm2]  [Kg/cm2]  [Kg/cm2]   [Kg/cm2]   [Kg/cm2]",
                     cab_ancha,
                 }))
        << c.titulo;
  }
}

TEST_F(PosprocesoCabeceras, LaCabeceraDelProcesoConstructivoSoloPierdeElMargenEnSuUltimaLineaDeUnidades) {
  // The phase name is free text, appended as it comes to the fixed title.
  const std::string t =
      escribe([](TArchivoTexto& f) { escribe_cabecera_proceso_constructivo(f, "Fase 3"); });
  // "l¡nea" is intended in both lines: byte A1 is í in the DOS code pages 437 and 850, and the
  // head of local yielding has the Windows-1252 í in the same two lines. The limits carry no
  // factor here: fy, fctk and fckj.
  EXPECT_EQ(t, cab_bytes({
                   cab_m + "PROCESO CONSTRUCTIVO: Fase 3",
                   "",
                   cab_m + "LEYENDA",
                   cab_m + "Acero:      + s_co > fy",
                   cab_m + "Hormigón:   * fisuración (s > fctk)",
                   cab_m + "            ! compresión > fckj",
                   "",
                   cab_ancha,
                   cab_m + "Primera l¡nea: Tensiones Acero estructural",
                   cab_m + "Segunda l¡nea: Tensiones Losa Tablero       Losa  Fondo         Cartela s/pila ",
                   cab_ancha,
                   cab_m + "                            Acero",
                   cab_m + "Vano  x   der/izq        s_sup     s_inf      t       s_co_sup   s_co_inf",
                   cab_m + "     [m]               [Kg/cm2]  [Kg/cm2]  [Kg/cm2]  [Kg/cm2]   [Kg/cm2]",
                   cab_m + "                            Hormigón",
                   cab_m + "                         s_sup     s_inf     s_sup    s_inf      s_sup      s_inf ",
                   "                          [Kg/cm2]  [Kg/cm2]  [Kg/cm2]  [Kg/cm2]   [Kg/cm2]   [Kg/cm2]",
                   cab_ancha,
               }));
  // Checks the byte itself, apart from the conversion used for the expected text.
  EXPECT_NE(t.find("Primera l\xA1nea"), std::string::npos);
}

// The three cracking heads that open with the listing header of the job, and the one that does
// not; both times.
TEST_F(PosprocesoCabeceras, LasCabecerasDeFisuracionEscribenLaCabeceraDelListadoYElTituloDelTiempo) {
  // The cracking heads receive only the file and the time, so the title comes from this global; it
  // must match the literal passed to `escribe_cabecera_listado` below, or the prefixes differ.
  TituloProyecto = "Puente de prueba";
  const std::string cabecera = escribe([](TArchivoTexto& f) {
    escribe_cabecera_listado(f, "Puente de prueba", 10, 5);
  });
  // Date and time can change between this reference and the heads written later, so only the part
  // before the date is kept for comparison.
  const std::string sin_fecha = cabecera.substr(0, cabecera.find("     Fecha: "));
  const std::string pp0 = "COMPROBACION DE FISURACION PARA COMBINACION POCO PROBABLE / t = 0";
  const std::string ppi = "COMPROBACION DE FISURACION PARA COMBINACION POCO PROBABLE / t = inf";
  const std::string cp0 = "CALCULO DEL ANCHO DE FISURA PARA COMBINACION CUASI PERMANENTE / t = 0";
  const std::string cpi = "CALCULO DEL ANCHO DE FISURA PARA COMBINACION CUASI PERMANENTE / t = inf";
  // Block shared by the full and the short head of the improbable combination: the short one ends
  // with this rule, the full one goes on with the column headings.
  const std::vector<std::string> pp = {
      cab_m + "MODELO: NO fisurado",
      "",
      cab_m + "LEYENDA",
      cab_m + "Hormigón:   * fisuración (s > fctk)",
      "",
      cab_ancha,
  };
  // `lineas` holds what follows the listing header when `con_cabecera` is set, and the entire
  // output otherwise.
  struct Caso {
    std::function<void(TArchivoTexto&)> cabeza;
    bool con_cabecera;
    std::vector<std::string> lineas;
  };
  // Joins two blocks of lines. The first is taken by value, so the shared block `pp` is never
  // altered and calls can be nested: title, then `pp`, then columns.
  auto con = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Time 0 gives "t = 0" and time 1 "t = inf"; each appears in two of the four cases. The model
  // line does not depend on an argument: uncracked for the two stress heads, cracked for the two
  // crack-width heads.
  const Caso casos[] = {
      {[](TArchivoTexto& f) { escribe_cabecera_fisuracion_pp(f, 0); }, true,
       con(con({cab_m + pp0}, pp),
           {cab_m + "                           Losa superior      Losa de fondo       Cartela s/pila",
            cab_m + "Vano  x   der/izq        s_sup     s_inf     s_sup    s_inf      s_sup      s_inf ",
            "        [m]               [Kg/cm2]  [Kg/cm2]  [Kg/cm2]  [Kg/cm2]   [Kg/cm2]   [Kg/cm2]",
            cab_ancha})},
      {[](TArchivoTexto& f) { escribe_cabecera_fisuracion_pp_breve(f, 1); }, true,
       con({cab_m + ppi}, pp)},
      {[](TArchivoTexto& f) { escribe_cabecera_ancho_fisura_cp(f, 1); }, true,
       {cab_m + cpi, cab_m + "MODELO: Fisurado", "", "", cab_ancha,
        cab_m + "                                Losa superior",
        cab_m + "                        Armadura sup.    Armadura inf.",
        cab_m + "Vano  x   der/izq            s                s             wk",
        cab_m + "     [m]                  [Kg/cm2]         [Kg/cm2]        [mm] ", cab_ancha}},
      {[](TArchivoTexto& f) { escribe_cabecera_ancho_fisura_losa(f, 0); }, false,
       {cab_m + cp0, cab_m + "MODELO: Fisurado", "", "", cab_ancha,
        cab_m + "                           Losa superior    Armadura de losa superior  Ancho de fisura ",
        cab_m + "Vano  x   der/izq        s_sup     s_inf       s_sup    s_inf               wk",
        cab_m + "     [m]               [Kg/cm2]  [Kg/cm2]    [Kg/cm2]  [Kg/cm2]            [mm]",
        cab_ancha}},
  };
  for (const Caso& c : casos) {
    const std::string t = escribe(c.cabeza);
    std::string resto = t;
    if (c.con_cabecera) {
      // Fatal on purpose, like the next check: the cut below makes sense only once the header is
      // known to be there.
      ASSERT_EQ(t.substr(0, sin_fecha.size()), sin_fecha);
      // Date and time lines follow the title; the head starts after them.
      std::size_t p = t.find("     Hora:  ");
      // Without this stop a missing time line would go on with p = npos; the next search would
      // return npos too, and npos + 2 wraps round to 1, cutting the text at a meaningless place.
      ASSERT_NE(p, std::string::npos);
      // The + 2 skips the CR LF that ends the time line.
      resto = t.substr(t.find("\r\n", p) + 2);
    }
    // For the head without listing header `resto` is still the full text, so the equality also
    // proves that no header was written.
    EXPECT_EQ(resto, cab_bytes(c.lineas)) << c.lineas.front();
  }
}

TEST_F(PosprocesoCabeceras, LaCabeceraDeDeformacionesLlevaGuionBlandoYEspacioDuroConSuLimite) {
  // Limit 1 stands for L/1000 and 2 for L/1200; both are crossed with the two models, and the
  // limit shows up in the legend and in the column heading.
  for (int limite : {1, 2}) {
    const std::string l = limite == 1 ? "L/1000" : "L/1200";
    for (bool fisurado : {true, false}) {
      const std::string t = escribe(
          [&](TArchivoTexto& f) { escribe_cabecera_deformaciones(f, fisurado, limite); });
      EXPECT_EQ(t, cab_bytes({
                       cab_m + "ESTADO LIMITE DE DEFORMACIONES EN LA ESTRUCTURA",
                       cab_m + (fisurado ? "MODELO: Fisurado" : "MODELO: NO fisurado"),
                       "",
                       cab_m + "LEYENDA",
                       "      \u00AD!: flecha_m\u00A0x > " + l,
                       "",
                       cab_guiones76,
                       cab_m + "Vano     Luz     " + l +
                           "    flecha_SC  flecha_Carro  flecha_m\u00A0x  ",
                       cab_m + "         [m]                  [m]         [m]           [m]    ",
                       cab_guiones76,
                   }));
      EXPECT_NE(t.find("      \xAD!: flecha_m\xA0x > " + l + "\r\n"), std::string::npos);
    }
  }
}

TEST_F(PosprocesoCabeceras, ElSeparadorAnchoEscribeNoventaMenosNGuionesBajos) {
  struct Caso {
    int n;
    std::string linea;
  };
  // The length is 90 − n: 3 gives 87, the same run as in `cab_ancha` but without its margin, and
  // 89 gives a single character. From 90 on the count is zero or negative and the line is empty,
  // yet its CR LF is still written.
  const Caso casos[] = {{3, std::string(87, '_')}, {0, std::string(90, '_')}, {89, "_"},
                        {90, ""}, {120, ""}};
  for (const Caso& c : casos) {
    EXPECT_EQ(escribe([&](TArchivoTexto& f) { escribe_separador_ancho_zevu(f, c.n); }),
              c.linea + "\r\n")
        << c.n;
  }
}

TEST_F(PosprocesoCabeceras, QuitaBlancosSoloQuitaElCaracterEspacioDeLosExtremos) {
  struct Caso {
    std::string entrada, salida;
  };
  // A tab at the edge stays, and so do the blanks inside the text. The string of blanks alone must
  // come out empty, the case where a search for the first other character finds none.
  const Caso casos[] = {{"  ini", "ini"}, {"   ", ""}, {"", ""}, {"\tfin ", "\tfin"},
                        {" a  b ", "a  b"}, {"x", "x"}};
  for (const Caso& c : casos) EXPECT_EQ(quita_blancos_texto(c.entrada), c.salida) << c.entrada;
}

TEST_F(PosprocesoCabeceras, EsImparReconoceLosImparesNegativos) {
  struct Caso {
    int n;
    bool impar;
  };
  // In C++ −3 % 2 is −1, so a test for a remainder equal to 1 would miss the negative odd numbers.
  // The smallest int is written as a subtraction because the literal 2147483648 does not fit in an
  // int, and its negation would be a wider type that braces refuse to narrow.
  const Caso casos[] = {{-3, true}, {-2, false}, {0, false}, {1, true}, {2, false},
                        {2147483647, true}, {-2147483647 - 1, false}};
  for (const Caso& c : casos) EXPECT_EQ(es_impar(c.n), c.impar) << c.n;
}

TEST_F(PosprocesoCabeceras, AbreLaTablaEnLaCarpetaDeResultadosDeLaObra) {
  // The closing backslash is needed because the rest of the path is appended directly to this
  // folder.
  CarpetaKalmor = sistema("km") + "\\";
  kalmor_escribe("TAB.$KM\\!GTFLX.005", kalmor_texto({"primera", "segunda"}));
  TArchivoTexto f;
  // Reading the first line back shows that the opener leaves the file ready to read at its start,
  // with no notice raised.
  abre_tabla_kalmor(f, "TAB.$KM\\!GTFLX.005");
  EXPECT_EQ(f.lee_linea(), "primera");
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(PosprocesoCabeceras, UnaTablaQueFaltaSeAvisaSinDetenerYLaPrimeraLecturaFalla) {
  // Nothing creates the folder in this test, hence error 3, path not found, in the notice rather
  // than error 2, file not found.
  CarpetaKalmor = sistema("km") + "\\";
  TArchivoTexto f;
  abre_tabla_kalmor(f, "TAB.$KM\\!GTCOR.003");
  // The full path is the folder, "ZIR.$SG\", the job name "obra" and the table name, joined with
  // no separator, so the job name becomes part of the folder "obraTAB.$KM". `ruta_pantalla` is
  // applied to the expected path so that it reads as the notice shows it.
  EXPECT_EQ(ultimo_aviso(), "Error 3 (no existe la carpeta) en la apertura del fichero " +
                                ruta_pantalla(CarpetaKalmor + "ZIR.$SG\\obraTAB.$KM\\!GTCOR.003"));
  // The opener returns normally after its notice, so a caller learns of the missing table through
  // the exception of its first read.
  EXPECT_THROW(f.lee_real(), ErrorES);
}

}  // namespace
