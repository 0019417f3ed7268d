// The shared pieces of the command files: numbers, whole-or-nothing files, support releases and
// bearings, the selection line and the setting-out rotation, on the small deck of ayuda_km.hpp.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "bridges/composite/ordenes_km.hpp"
#include "bridges/composite/tests/ayuda_km.hpp"
#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "section/pilas_secciones_tipo.hpp"

namespace {

class ordenes_Lineas : public ordenes_Tablero {
 protected:
  // What `escribe` writes into an open file.
  std::string escrito(const std::function<void(TArchivoTexto&)>& escribe) {
    TArchivoTexto f;
    f.asigna(sistema("lineas.inp"));
    EXPECT_TRUE(f.crea());
    escribe(f);
    f.cierra();
    return lee_bytes("lineas.inp");
  }
};

TEST(ordenes_Numeros, FijoConAnchoMinimoYExponenteDeVeintitresCaracteres) {
  EXPECT_EQ(numero_km(480.0, 1, 2), "480.00");
  EXPECT_EQ(numero_km(-0.001, 1, 2), "0.00");  // no "-0.00"
  EXPECT_EQ(numero_km(1.5, 8, 2), "    1.50");
  EXPECT_EQ(exponente_km(1.5), " 1.50000000000000E+0000");
  EXPECT_EQ(exponente_km(-10.0), "-1.00000000000000E+0001");
}

TEST_F(ordenes_Tablero, UnArchivoQueFallaAMitadNoQuedaEscrito) {
  EXPECT_THROW(escribe_archivo_km(carpeta_km(), "kmb9.inp",
                                  [](TArchivoTexto& f) {
                                    f.escribe_linea("S K G Z L -1.00 S 1");
                                    throw ErrorRango("tabla");
                                  }),
               ErrorRango);
  EXPECT_FALSE(existe_km("kmb9.inp"));
}

TEST_F(ordenes_Tablero, UnaCarpetaQueNoExisteDetieneSinCrearNada) {
  EXPECT_NE(detencion([&] {
              escribe_archivo_km(sistema("no_existe"), "kml.inp", [](TArchivoTexto&) {});
            }),
            "");
  EXPECT_FALSE(std::filesystem::exists(host("no_existe")));
}

// ---- Releases ------------------------------------------------------------------------------------

TEST_F(ordenes_Lineas, LineaDeLiberaciones) {
  struct Caso {
    CoaccionesApoyoKm marcas;
    double rigidez;
    int numero;
    std::string linea;  // without its line end; "" for no line
  };
  const std::vector<Caso> casos = {
      {{1, 1, 1, 1, 1, 1}, 480.0, 1001, ""},
      {{1, 0, 0, 0, 0, 1}, 480.0, 1001, "G  A V Y 480.00 A V Z 480.00 A R X  A R Y  S 1001"},
      {{1, 0, 0, 0, 0, 0}, 0.0, 7, "G  A V Y  A V Z  A R X  A R Y  A R Z  S 7"},
      // A spring only across the bearing, never along X nor on a rotation.
      {{0, 1, 1, 0, 1, 1}, 480.0, 2001, "G  A V X  A R X  S 2001"},
      {{1, 1, 0, 1, 1, 1}, 12.346, 3, "G  A V Z 12.35 S 3"},
  };
  for (const Caso& c : casos) {
    const std::string bytes = escrito(
        [&](TArchivoTexto& f) { escribe_coacciones_apoyo_km(f, c.marcas, c.numero, c.rigidez); });
    EXPECT_EQ(bytes, c.linea.empty() ? "" : c.linea + "\r\n") << c.linea;
  }
}

TEST(ordenes_Apoyos, MarcasEnOrdenDesplazamientosYGiros) {
  CoaccionesApoyoKm m{};
  asigna_coacciones_apoyo(true, false, true, false, false, true, m);
  EXPECT_EQ(m, (CoaccionesApoyoKm{1, 0, 1, 0, 0, 1}));
}

TEST(ordenes_Apoyos, RigidezDeNeoprenosRectangularesYCirculares) {
  // 2 · 100 t/m2 · 400 · 300 mm2 / 50 mm / 1000.
  EXPECT_DOUBLE_EQ(rigidez_neoprenos_km(2, 400.0, 300.0, 50.0), 480.0);
  // One circle of 500 mm, 40 mm high: 100 · 196349.54 / 40 / 1000.
  EXPECT_NEAR(rigidez_neoprenos_km(1, 500.0, 0.0, 40.0), 490.8738521, 1e-6);
}

TEST_F(ordenes_Lineas, ApoyoPorTipoConSusNeoprenosYElSismo) {
  struct Caso {
    int apoyo, tipo;
    bool sismo;
    std::string linea;
  };
  // Support 1: two rectangular elastomers (k 480), conditions (0, 0); support 2: one bearing,
  // conditions (1, 1); support 3: two circular elastomers of 400 mm (k 502.65), conditions (0, 1).
  const std::vector<Caso> casos = {
      {1, 0, false, "G  A V Y 480.00 A V Z 480.00 A R X  A R Y  S 1001"},
      {1, 0, true, "G  A V Y 480.00 A V Z 480.00 A R X  A R Y  S 1001"},
      {3, 1, false, "G  A V Y 502.65 A V Z 502.65 A R X  A R Y  S 1003"},
      {3, 1, true, "G  A V Z 502.65 A R X  A R Y  S 1003"},    // second condition: Y held
      {2, 0, true, "G  A R X  A R Y  A R Z  S 1002"},          // both held, one bearing: Z free
      {1, 2, false, "G  A V Y  A V Z  A R X  A R Y  S 1001"},  // no spring for type 2
      {2, 2, false, "G  A V Y  A V Z  A R X  A R Y  A R Z  S 1002"},
      {2, 3, false, "G  A R X  A R Y  A R Z  S 1002"},
      {1, 4, false, "G  A V Z  A R X  A R Y  S 1001"},
      {2, 5, false, "G  A R Y  A R Z  S 1002"},
      {2, 6, false, ""},
      {1, 6, false, ""},
      {1, 7, false, ""},
  };
  const TApoyosCpa& a = ApoyosTablero;
  for (const Caso& c : casos) {
    const std::string bytes = escrito([&](TArchivoTexto& f) {
      escribe_apoyo_km(f, c.apoyo, c.tipo, a.altura, a.dimension_longitudinal,
                       a.dimension_transversal, a.num_neoprenos, c.sismo, 1000 + c.apoyo);
    });
    EXPECT_EQ(bytes, c.linea.empty() ? "" : c.linea + "\r\n")
        << "apoyo " << c.apoyo << " tipo " << c.tipo << " sismo " << c.sismo;
  }
}

TEST_F(ordenes_Lineas, PrimeraCondicionSismicaSujetaZAunqueElApoyoSeaElastomerico) {
  CondicionesApoyoSismo[1] = {1, 0};
  const TApoyosCpa& a = ApoyosTablero;
  const std::string bytes = escrito([&](TArchivoTexto& f) {
    escribe_apoyo_km(f, 1, 0, a.altura, a.dimension_longitudinal, a.dimension_transversal,
                     a.num_neoprenos, true, 2001);
  });
  EXPECT_EQ(bytes, "G  A V Y 480.00 A R X  A R Y  S 2001\r\n");
}

// ---- Selection line --------------------------------------------------------------------------

TEST_F(ordenes_Lineas, LineaDeSeleccionDeSecciones) {
  struct Caso {
    int vanos, divisiones;
    std::string bytes;
  };
  const std::vector<Caso> casos = {
      {1, 4, "S I 2 S 1 3 4 \r\n\r\n"},
      {2, 4, "S I 2 S 1 3 4 5 7 8  /\r\n        1002 \r\n\r\n"},
      {2, 3, "S I 3 S 1 2 3 4 5 6  /\r\n        1002 \r\n\r\n"},
      // Five spans: no break after the last span nor after the last pier.
      {5, 2,
       "S I 2 S 1 2 2 3 4 4 5 6 6 7 8 8 9 10 10  /\r\n"
       "        1002 1003 1004 1005 \r\n\r\n"},
      {6, 2,
       "S I 2 S 1 2 2 3 4 4 5 6 6 7 8 8 9 10 10  /\r\n"
       "        11 12 12  /\r\n"
       "        1002 1003 1004 1005  /\r\n"
       "        1006 \r\n\r\n"},
  };
  for (const Caso& c : casos) {
    NumeroVanos = c.vanos;
    DivisionesVano = c.divisiones;
    EXPECT_EQ(escrito([](TArchivoTexto& f) { escribe_seleccion_secciones_km(f); }), c.bytes)
        << c.vanos << " vanos, " << c.divisiones << " divisiones";
  }
}

// ---- Setting-out rotation ------------------------------------------------------------------------

TEST_F(ordenes_Tablero, GiroDelReplanteoEnGradosSobreLosPuntosDelTablero) {
  XReplanteo[10] = 7.0;  // past the deck's points: not turned
  gira_replanteo(NumeroVanos, DivisionesVano, XReplanteo, YReplanteo, 100.0);
  for (int k = 1; k <= 9; ++k) {
    EXPECT_NEAR(XReplanteo[k], 0.0, 1e-12) << k;
    EXPECT_NEAR(YReplanteo[k], (std::vector<double>{0, 5, 10, 15, 20, 26, 32, 38, 44})[k - 1],
                1e-12)
        << k;
  }
  EXPECT_EQ(XReplanteo[10], 7.0);
  EXPECT_EQ(YReplanteo[10], 0.0);

  XReplanteo[2] = 1.0;
  YReplanteo[2] = 0.0;
  gira_replanteo(1, 1, XReplanteo, YReplanteo, 50.0);
  EXPECT_NEAR(XReplanteo[2], std::numbers::sqrt2 / 2.0, 1e-12);
  EXPECT_NEAR(YReplanteo[2], std::numbers::sqrt2 / 2.0, 1e-12);
}

// ---- Torsion constant of the pier shafts of the dynamic model -------------------------------

TEST(ordenes_Pilas, InerciaATorsionDeFustesMacizosYHuecos) {
  struct Caso {
    int forma, fustes;
    double b, h, bi, hi, j;
  };
  const double pi = std::numbers::pi;
  // Hollow circle 2.0 / 1.6: t 0.2, mean diameter 1.8, enclosed area π·1.8²/4.
  const double a_circulo = pi * 1.8 * 1.8 / 4.0;
  const std::vector<Caso> casos = {
      {1, 1, 2.0, 2.0, 0.0, 0.0, 16.0 * 0.141},  // square: the table's first value
      {1, 1, 1.0, 2.0, 0.0, 0.0, 2.0 * 0.229},   // ratio 2 closes the interval 1.8 .. 2.0
      {1, 2, 1.0, 2.0, 0.0, 0.0, 2.0 * 2.0 * 0.229},
      {1, 1, 1.0, 12.0, 0.0, 0.0, 12.0 * 0.333},  // above a ratio of 10
      {0, 2, 2.0, 0.0, 0.0, 0.0, 2.0 * pi * 16.0 / 32.0},
      {0, 1, 2.0, 0.0, 1.6, 0.0, 4.0 * a_circulo * a_circulo / (pi * 1.8 / 0.2)},
      // Box 3 × 2 with walls 0.2: mean 2.8 × 1.8, 4A² / (2·1.8/0.2 + 2·2.8/0.2).
      {1, 1, 3.0, 2.0, 2.6, 1.6, 4.0 * 5.04 * 5.04 / (18.0 + 28.0)},
      {2, 1, 3.0, 2.0, 0.0, 0.0, 0.0},
  };
  for (const Caso& c : casos)
    EXPECT_NEAR(calcula_inercia_torsion_pila(c.forma, c.fustes, c.b, c.h, c.bi, c.hi), c.j, 1e-9)
        << c.forma << " " << c.fustes << " " << c.b << " x " << c.h << " / " << c.bi << " x "
        << c.hi;
}

}  // namespace
