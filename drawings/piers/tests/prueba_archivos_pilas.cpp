// The intermediate record files of shafts, bearings and deck sections, written from the fixture
// project by both pier programs and decoded independently with Python's struct module: field
// values, offsets, record counts and zero padding; then the accessors over them, the texts of a
// file that is missing, counts beyond the record tables and a malformed number.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/tests/con_depuracion.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"

namespace {

// Decodes a record file with struct: first line "<records> <left-over bytes>", then one line a
// record with its fields blank-separated. Reals print as Python's repr, integers plainly; a bytes
// field prints "0s" when all zero, "str:<text>" when it is a short string (length byte, text,
// zeros after it), else in hex.
const char* const kScriptStructApl = R"(import struct, sys
ruta, tam, fmt = sys.argv[1], int(sys.argv[2]), sys.argv[3]
datos = open(ruta, 'rb').read()
assert struct.calcsize(fmt) == tam, (struct.calcsize(fmt), tam)
print(len(datos) // tam, len(datos) % tam)
for k in range(len(datos) // tam):
    campos = []
    for v in struct.unpack_from(fmt, datos, k * tam):
        if isinstance(v, bytes):
            if not any(v):
                campos.append('0s')
            elif v[0] < len(v) and not any(v[1 + v[0]:]):
                campos.append('str:' + v[1:1 + v[0]].decode('cp1252'))
            else:
                campos.append(v.hex())
        elif isinstance(v, float):
            campos.append(repr(v))
        else:
            campos.append(str(v))
    print(' '.join(campos))
)";

// Layouts, written from the record tables.
constexpr const char* kFmtSF = "<i4s10d10i";
constexpr const char* kFmtGSF = "<i4sddiii4s5d5i4sd256s3di4sd";
constexpr const char* kFmtZpilas = "<i4s30d";
constexpr const char* kFmtZCIM = "<d";
constexpr const char* kFmtNEOP = "<i4sdddi4sdd24s10d";
constexpr const char* kFmtGEOMSEC = "<10d";

class ArchivosPilas : public PruebaObraPilas {
 protected:
  // The decoded lines of a file of the folder.
  std::vector<std::string> decodifica_apl(const std::string& nombre, int tam, const char* fmt) {
    const auto script = host("decodifica_apl.py");
    std::ofstream(script) << kScriptStructApl;
    const auto salida = host("decodifica_apl.txt");
    const std::string orden = "/usr/bin/python3 '" + script.string() + "' '" +
                              host(nombre).string() + "' " + std::to_string(tam) + " '" + fmt +
                              "' > '" + salida.string() + "' 2>&1";
    EXPECT_EQ(std::system(orden.c_str()), 0) << lee_bytes("decodifica_apl.txt");
    std::vector<std::string> lineas;
    std::ifstream f(salida);
    for (std::string l; std::getline(f, l);) lineas.push_back(l);
    return lineas;
  }
};

// n copies of a field text, blank-separated.
std::string repite_apl(const std::string& campo, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? " " : "") + campo;
  return s;
}

TEST_F(ArchivosPilas, SfDeUnApoyoConSusSeccionesEnAmbosProgramas) {
  ConDepuracion depuracion;  // the tracking file is written
  for (ProgramaPilas programa : {ProgramaPilas::Geometria, ProgramaPilas::Armadura}) {
    SCOPED_TRACE(static_cast<int>(programa));
    usa_programa_pilas(programa);
    std::filesystem::remove(host("Error.err"));
    memo_pilas.clear();
    Creaf_f_sf(2);
    EXPECT_EQ(decodifica_apl("SF.TMP", kTamSF, kFmtSF),
              (std::vector<std::string>{
                  "2 0", "2 0s 4.0 8.0 " + repite_apl("0.0", 8) + " 1 2 " + repite_apl("0", 8),
                  "2 0s 5.0 6.5 " + repite_apl("0.0", 8) + " 3 4 " + repite_apl("0", 8)}));
    EXPECT_EQ(numero_secciones_pila(2), 2);
    EXPECT_EQ(tipo_seccion_pila(2, 2), 4);
    EXPECT_DOUBLE_EQ(altura_seccion_pila(1, 2), 8.0);
    EXPECT_DOUBLE_EQ(suma_alturas_pila(1, 2), 12.0);
    EXPECT_DOUBLE_EQ(suma_alturas_pila(1, 0), 0.0);
    EXPECT_THROW(tipo_seccion_pila(1, 11), ErrorRango);
    // Only the geometry program tracks its steps, in the memo and in Error.err.
    const bool geometria = programa == ProgramaPilas::Geometria;
    EXPECT_EQ(memo_tiene_pilas("Procedimiento Creaf_f_sf"), geometria);
    EXPECT_EQ(lee_bytes("Error.err"), geometria ? "Procedimiento Creaf_f_sf\r\n\r\n" : "");
  }
}

TEST_F(ArchivosPilas, GsfRellenaLosCamposDeCadaTipoDeFuste) {
  Creaf_f_Gsf();
  EXPECT_EQ(
      decodifica_apl("GSF.TMP", kTamGSF, kFmtGSF),
      (std::vector<std::string>{
          "4 0",
          // Solid circular: no inner bar line, the shaft count comes next; 3 shafts 5.00 apart.
          "0 0s 1.2 0.0 24 0 3 0s 5.0 0.0 0.0 0.0 0.0 0 0 0 0 0 0s 0.0 0s 0.0 0.0 0.0 0 0s 0.0",
          // Rectangular with a void: inner bars read; 2 shafts 6.00 apart.
          "1 0s 0.0 0.0 0 0 0 0s 0.0 2.0 1.2 1.2 0.6 10 6 8 4 2 0s 6.0 0s 0.0 0.0 0.0 0 0s 0.0",
          // Polygonal with one shaft: no distance line.
          "2 0s 0.0 0.0 0 0 0 0s 0.0 0.0 0.0 0.0 0.0 0 0 0 0 0 0s 0.0 str:PILA_A 0.85 0.4 1.1 1 0s "
          "0.0",
          "2 0s 0.0 0.0 0 0 0 0s 0.0 0.0 0.0 0.0 0.0 0 0 0 0 0 0s 0.0 str:PILA_B 1.2 0.5 1.4 2 0s "
          "4.0"}));
  EXPECT_EQ(tipo_fuste_seccion(2), 1);
}

TEST_F(ArchivosPilas, FustesYContornosDeLasSecciones) {
  Creaf_f_sf(2);
  Creaf_f_Gsf();
  // The last section of each support decides: support 1 type 2, support 2 type 4.
  EXPECT_EQ(numero_fustes_pila(1), 2);
  EXPECT_DOUBLE_EQ(separacion_fustes_pila(1), 6.0);
  EXPECT_EQ(numero_fustes_pila(2), 2);
  EXPECT_DOUBLE_EQ(separacion_fustes_pila(2), 4.0);

  struct Caso {
    ProgramaPilas programa;
    int tipo;
    int puntos;
  };
  for (const Caso& c : {Caso{ProgramaPilas::Geometria, 1, 35}, Caso{ProgramaPilas::Armadura, 1, 2},
                        Caso{ProgramaPilas::Geometria, 2, 4}, Caso{ProgramaPilas::Armadura, 3, 4},
                        Caso{ProgramaPilas::Geometria, 4, 6}}) {
    ProgramaPilasActivo activo(c.programa);
    EXPECT_EQ(puntos_contorno_seccion(c.tipo), c.puntos) << c.tipo;
  }

  double v1 = -1.0, v2 = -1.0;
  caracteristicas_seccion_poligonal(4, v1, v2);  // "2.400   0.950": the first into v2
  EXPECT_DOUBLE_EQ(v1, 0.95);
  EXPECT_DOUBLE_EQ(v2, 2.4);

  PuntosContornoPilas p;
  contorno_rectangular_seccion(2, p);
  EXPECT_EQ(p[1], (Reg_Punto3d{1, -1.0, -0.6, 0.0}));
  EXPECT_EQ(p[3], (Reg_Punto3d{1, 1.0, 0.6, 0.0}));
  contorno_circular_seccion(1, 2, p);
  EXPECT_EQ(p[1], (Reg_Punto3d{1, 0.6, 0.0, 0.0}));
  EXPECT_EQ(p[2], (Reg_Punto3d{1, -0.6, 0.0, 0.0}));
}

TEST_F(ArchivosPilas, SoporteSinSeccionesNoTieneSeparacion) {
  escribe_lineas_pilas("obra", [] {
    auto l = lineas_datos_pilas();
    for (std::size_t i = 0; i < l.size(); ++i)
      if (l[i] == "2                        apoyo 1" && l[i - 1] == "**DEFINICION_PILAS") {
        l[i] = "0";
        l.erase(l.begin() + static_cast<long>(i) + 1, l.begin() + static_cast<long>(i) + 3);
        break;
      }
    return l;
  }());
  Creaf_f_sf(2);
  Creaf_f_Gsf();
  EXPECT_EQ(numero_secciones_pila(1), 0);
  EXPECT_DOUBLE_EQ(separacion_fustes_pila(1), 0.0);
  EXPECT_EQ(numero_secciones_pila(2), 2);
}

TEST_F(ArchivosPilas, ZpilasYZcimEnAmbosProgramas) {
  for (ProgramaPilas programa : {ProgramaPilas::Geometria, ProgramaPilas::Armadura}) {
    SCOPED_TRACE(static_cast<int>(programa));
    usa_programa_pilas(programa);
    Creaf_f_Z_pilas();
    EXPECT_EQ(decodifica_apl("Zpilas.TMP", kTamZpilas, kFmtZpilas),
              (std::vector<std::string>{
                  "2 0", "2 0s 102.45 102.6 102.35 102.5 102.65 102.4 " + repite_apl("0.0", 24),
                  "1 0s 102.0 102.15 101.9 " + repite_apl("0.0", 27)}));
    EXPECT_DOUBLE_EQ(cota_minima_apoyos(1), 102.35);
    EXPECT_DOUBLE_EQ(cota_minima_apoyos(2), 101.9);
    EXPECT_DOUBLE_EQ(ordenada_apoyo(1, 2), 102.65);
    EXPECT_DOUBLE_EQ(lee_x_apoyo(2, 1), 102.0);
    Creaf_f_Z_Cim();
    EXPECT_EQ(decodifica_apl("ZCIM.TMP", kTamZCIM, kFmtZCIM),
              (std::vector<std::string>{"2 0", "-2.0", "-3.5"}));
    EXPECT_DOUBLE_EQ(cota_cimentacion_pila(2), -3.5);
  }
}

TEST_F(ArchivosPilas, ZpilasSinListadoDeReplanteoEnArmadura) {
  usa_programa_pilas(ProgramaPilas::Armadura);
  std::filesystem::remove(host("obra.RE3"));
  Creaf_f_Z_pilas();
  EXPECT_EQ(ultimo_aviso(), "Archivo NO encontrado :" + ruta_pantalla(BaseObra + ".re3"));
  const auto l = decodifica_apl("Zpilas.TMP", kTamZpilas, kFmtZpilas);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[1], "2 0s " + repite_apl("0.0", 30));
}

TEST_F(ArchivosPilas, NeopDeNeoprenosYDeUnPot) {
  // Support 2 is a pot bearing (type 3): both programs take its sizes from the catalogue in
  // millimetres (PF 1000: d0 250 the drawn width B, th 105 the height A, C 0), whatever its data
  // line "1000 650 650 95" holds after the number.
  const std::string neopreno = "2 0s 0.3 0.4 0.05 1 0s 0.0 42.0 0s 2.5 7.5 " + repite_apl("0.0", 8);
  for (ProgramaPilas programa : {ProgramaPilas::Geometria, ProgramaPilas::Armadura}) {
    SCOPED_TRACE(static_cast<int>(programa));
    usa_programa_pilas(programa);
    Creaf_f_Neop();
    EXPECT_EQ(decodifica_apl("NEOP.TMP", kTamNEOP, kFmtNEOP),
              (std::vector<std::string>{"2 0", neopreno,
                                        "1 0s 0.105 0.25 0.0 3 0s 0.0 0.0 0s 5.0 " +
                                            repite_apl("0.0", 9)}));
  }
}

// A pot line whose three values after the number all differ: read in the catalogue layout's order
// they are L1, L2 and Ws, so no permutation of them may reach the sizes. Each kind takes its own
// table of the catalogue (data/LSTPOTS.DB, in millimetres): PL 2000 (d0 330, th 140), PF 2000
// (d0 330, th 115), PU 2000 (d0 330, th 145).
TEST_F(ArchivosPilas, UnPotDeTresValoresDistintosTomaSusMedidasDelCatalogo) {
  struct Caso {
    const char* linea;
    const char* medidas;  // A B C of NEOP.TMP, metres
  };
  const Caso casos[] = {{"1 2 2000 700 600 90", "0.14 0.33 0.0 2"},
                        {"1 3 2000 700 600 90", "0.115 0.33 0.0 3"},
                        {"1 4 2000 700 600 90", "0.145 0.33 0.0 4"}};
  for (const Caso& c : casos) {
    cambia_datos_pilas("1 3 1000 650 650 95      apoyo 2: 1 pot PF", c.linea);
    for (ProgramaPilas programa : {ProgramaPilas::Geometria, ProgramaPilas::Armadura}) {
      SCOPED_TRACE(std::string(c.linea) + " " + std::to_string(static_cast<int>(programa)));
      usa_programa_pilas(programa);
      Creaf_f_Neop();
      const auto l = decodifica_apl("NEOP.TMP", kTamNEOP, kFmtNEOP);
      ASSERT_EQ(l.size(), 3u);
      EXPECT_EQ(l[2].substr(0, l[2].find(" 0s 0.0 0.0 0s")), std::string("1 0s ") + c.medidas);
    }
  }
}

TEST_F(ArchivosPilas, NeopSinDimensionesLeeLasPosicionesDeSuSegundaLinea) {
  // A bearing type of 5 carries no sizes; its offsets stand on its second line as for any type,
  // and the next support is read from its own lines.
  cambia_datos_pilas("2 1 300 400 50 42        apoyo 1: 2 neoprenos tipo 1", "2 5");
  for (ProgramaPilas programa : {ProgramaPilas::Geometria, ProgramaPilas::Armadura}) {
    SCOPED_TRACE(static_cast<int>(programa));
    usa_programa_pilas(programa);
    Creaf_f_Neop();
    const auto l = decodifica_apl("NEOP.TMP", kTamNEOP, kFmtNEOP);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[1], "2 0s 0.0 0.0 0.0 5 0s 0.0 0.0 0s 2.5 7.5 " + repite_apl("0.0", 8));
    EXPECT_EQ(l[2].substr(0, 5), "1 0s ") << l[2];
    EXPECT_NE(l[2].find(" 3 0s 0.0 0.0 0s 5.0 "), std::string::npos) << l[2];
  }
}

TEST_F(ArchivosPilas, ContornosDeNeoprenos) {
  Creaf_f_Neop();
  PuntosContornoPilas p;
  contorno_rectangular_neopreno(1, p, 0.1);  // C 0.05 across, B 0.4 along
  EXPECT_NEAR(p[1].x, -0.075, 1e-12);
  EXPECT_DOUBLE_EQ(p[1].y, -0.25);
  EXPECT_NEAR(p[3].x, 0.075, 1e-12);
  EXPECT_DOUBLE_EQ(p[3].y, 0.25);
  EXPECT_EQ(p[3].visible, 1);
  contorno_circular_neopreno(1, 4, p, 0.2);  // radius (0.4 + 0.2) / 2
  EXPECT_DOUBLE_EQ(p[1].x, 0.3);
  EXPECT_NEAR(p[2].x, 0.0, 1e-12);
  EXPECT_DOUBLE_EQ(p[2].y, 0.3);
  EXPECT_DOUBLE_EQ(p[3].x, -0.3);
}

TEST_F(ArchivosPilas, GeomsecTomaLasSeccionesDeApoyoDelRio) {
  // 3 spans of 4 divisions: 13 sections; 1, 5, 9 and 13 from the four ".RIO" lines, the other
  // nine from the nine ".INT" lines, in order; the tenth value stays zero. Both programs.
  cambia_datos_pilas("1 4                      vanos, divisiones por vano", "3 4");
  std::vector<std::string> intermedias = {"SECCIONES INTERMEDIAS", "**GEOMETRIA_SEC_INT"};
  std::vector<std::string> riostras = {"RIOSTRAS", "**GEOMETRIA_RIOSTRAS"};
  for (int i = 1; i <= 9; ++i) intermedias.push_back(std::to_string(i) + " 2 3 4 5 6 7 8 9");
  for (int i = 1; i <= 4; ++i) riostras.push_back(std::to_string(100 + i) + " 2 3 4 5 6 7 8 9");
  escribe_lineas_pilas("obra.INT", intermedias);
  escribe_lineas_pilas("obra.RIO", riostras);
  const std::vector<std::string> primeros = {"101.0", "1.0",   "2.0", "3.0", "102.0", "4.0",  "5.0",
                                             "6.0",   "103.0", "7.0", "8.0", "9.0",   "104.0"};
  for (ProgramaPilas programa : {ProgramaPilas::Geometria, ProgramaPilas::Armadura}) {
    SCOPED_TRACE(static_cast<int>(programa));
    usa_programa_pilas(programa);
    Creaf_Geom_Sec();
    const auto l = decodifica_apl("GEOMSEC.TMP", kTamGEOMSEC, kFmtGEOMSEC);
    ASSERT_EQ(l.size(), 14u);
    EXPECT_EQ(l[0], "13 0");
    for (int k = 1; k <= 13; ++k)
      EXPECT_EQ(l[k], primeros[k - 1] + " 2.0 3.0 4.0 5.0 6.0 7.0 8.0 9.0 0.0") << k;
    EXPECT_DOUBLE_EQ(valor_geometria_seccion(1, 9), 103.0);
    EXPECT_DOUBLE_EQ(valor_geometria_seccion(9, 2), 9.0);
  }
}

TEST_F(ArchivosPilas, PosicionTransversalDeUnApoyoConSuEsviaje) {
  // Support 1: skew +10 grads, deck width 12.00 (section 1); support 2: skew -10 grads, kept by
  // the geometry program and taken as 0 by the reinforcement program, deck width 12.10
  // (section 5).
  const double c = std::cos(10.0 * std::numbers::pi / 200.0);
  struct Caso {
    ProgramaPilas programa;
    int apoyo, neopreno;
    double esperado;
  };
  for (const Caso& k : {Caso{ProgramaPilas::Geometria, 1, 1, (2.5 - 6.0) / c},
                        Caso{ProgramaPilas::Armadura, 1, 2, (7.5 - 6.0) / c},
                        Caso{ProgramaPilas::Geometria, 2, 1, (5.0 - 6.05) / c},
                        Caso{ProgramaPilas::Armadura, 2, 1, 5.0 - 6.05}}) {
    usa_programa_pilas(k.programa);
    Creaf_f_Neop();
    Creaf_Geom_Sec();
    EXPECT_NEAR(posicion_transversal_apoyo(k.apoyo, k.neopreno), k.esperado, 1e-12)
        << k.apoyo << " " << static_cast<int>(k.programa);
  }
}

TEST_F(ArchivosPilas, ArchivoQueNoSeAbreAvisaConElNombreDeCadaPrograma) {
  using Abre = bool (*)(ArchivoRegistrosPilas&);
  struct Caso {
    Abre abre;
    const char* armadura;
    std::string geometria;
  };
  const std::string c = CarpetaProyecto;
  const Caso casos[] = {{abre_tmp_sf, "sf.tmp", "SF.TMP"},
                        {abre_tmp_gsf, "gsf.tmp", ruta_pantalla(c + "\\GSF.TMP")},
                        {abre_tmp_zpilas, "zpilas.tmp", ruta_pantalla(c + "\\Zpilas.tmp")},
                        {abre_tmp_zcim, "zcim.tmp", ruta_pantalla(c + "/Zcim.tmp")},
                        {abre_tmp_neop, "neop.tmp", ruta_pantalla(c + "\\Neop.tmp")},
                        {abre_tmp_geomsec, "geomsec.tmp", ruta_pantalla(c + "\\geomsec.tmp")}};
  for (const Caso& k : casos) {
    for (ProgramaPilas programa : {ProgramaPilas::Geometria, ProgramaPilas::Armadura}) {
      ProgramaPilasActivo activo(programa);
      ArchivoRegistrosPilas f;
      EXPECT_FALSE(k.abre(f));
      EXPECT_FALSE(f.abierto());
      EXPECT_EQ(ultimo_aviso(),
                "Archivo NO encontrado :" +
                    (programa == ProgramaPilas::Armadura ? std::string(k.armadura) : k.geometria));
    }
  }
  // The accessor goes on to its read, which fails with the I/O error.
  EXPECT_THROW(numero_secciones_pila(1), ErrorES);
}

TEST_F(ArchivosPilas, CuentaMayorQueLaTablaSeRechazaNombrandoBloqueYLimite) {
  cambia_datos_pilas("2                        apoyo 1", "11");
  EXPECT_THROW(Creaf_f_sf(2), ErrorRango);
  bool nombrada = false;
  for (const auto& l : memo_pilas)
    if (l.find("**DEFINICION_PILAS") != std::string::npos && l.find("10") != std::string::npos)
      nombrada = true;
  EXPECT_TRUE(nombrada);
}

TEST_F(ArchivosPilas, NumeroMalFormadoSeInformaConElBloqueYSigue) {
  cambia_datos_pilas("8.00 2", "8.0x 2");
  Creaf_f_sf(2);
  EXPECT_TRUE(memo_tiene_pilas("Formato numerico no valido"));
  EXPECT_TRUE(memo_tiene_pilas("En **DEFINICION_PILAS"));
  EXPECT_EQ(numero_secciones_pila(2), 2);
  EXPECT_DOUBLE_EQ(altura_seccion_pila(2, 2), 6.5);
}

TEST(RegistrosPilas, CamposFueraDelRegistroYArchivoCerrado) {
  RegistroPilas r(16);
  r.pon_entero(12, -7);
  EXPECT_EQ(r.entero(12), -7);
  EXPECT_THROW(r.pon_entero(13, 1), ErrorRango);
  EXPECT_THROW(r.real(9), ErrorRango);
  EXPECT_THROW(r.pon_cadena(0, "abc"), ErrorRango);  // 256 bytes do not fit
  RegistroPilas s(300);
  s.pon_cadena(10, std::string(300, 'a'));
  EXPECT_EQ(s.cadena(10), std::string(255, 'a'));
  ArchivoRegistrosPilas f;
  try {
    f.lee(1, r);
    ADD_FAILURE();
  } catch (const ErrorES& e) {
    EXPECT_EQ(e.codigo(), 103);
  }
}

// A foundation level far off (or not a number) ends the request at the reader, naming the file,
// the block and the value: 1e308 reached the pile bars' piece count as an integer.
TEST_F(ArchivosPilas, CotaDeCimentacionFueraDeRangoDetiene) {
  for (const std::string cota : {"1e308", "-10000.5", "-1e308"}) {
    SCOPED_TRACE(cota);
    cambia_datos_pilas("-3.50", cota);
    try {
      Creaf_f_Z_Cim();
      ADD_FAILURE() << "no se detuvo";
    } catch (const ErrorRango& e) {
      EXPECT_NE(std::string(e.what()).find("**COTAS_CIMENTACION de " +
                                           ruta_pantalla(ArchivoDatos) +
                                           ": cota de cimentación del apoyo 2 ("),
                std::string::npos)
          << e.what();
    }
  }
  cambia_datos_pilas("-3.50", "-10000");
  Creaf_f_Z_Cim();
  EXPECT_DOUBLE_EQ(cota_cimentacion_pila(2), -10000.0);
}

}  // namespace
