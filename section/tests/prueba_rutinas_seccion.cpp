// Procedural section routines: area moments, rotations, the post-processing of a read section,
// lists and the small text-file helpers.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/rutinas_seccion.hpp"

namespace {


void pon_puntos(parte& p, const std::vector<std::pair<double, double>>& puntos) {
  p.num_puntos = static_cast<int>(puntos.size());
  for (int i = 1; i <= p.num_puntos; ++i) {
    p.y[i] = puntos[i - 1].first;
    p.z[i] = puntos[i - 1].second;
  }
}

double momento(const parte& p, int a, int b) {
  return calcula_momento_parte(p.tipo, p.tipo == u'P' ? p.num_barras : p.num_puntos, p.y,
                               p.diametro, p.z, a, b);
}

// Area of a regular polygon of n sides inscribed in radius r.
double poligono_regular(int n, double r) { return n / 2.0 * r * r * std::sin(2 * std::numbers::pi / n); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Area moments

TEST(MomentoParte, CuadradoUnidadEnLosDosSentidos) {
  parte a, b;
  a.tipo = b.tipo = u'X';
  pon_puntos(a, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
  pon_puntos(b, {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}});
  EXPECT_NEAR(std::fabs(momento(a, 0, 0)), 1.0, 1e-14);
  EXPECT_NEAR(std::fabs(momento(a, 1, 0)), 0.5, 1e-14);
  EXPECT_NEAR(momento(a, 0, 0), -momento(b, 0, 0), 1e-14);
  EXPECT_NEAR(momento(a, 1, 0), -momento(b, 1, 0), 1e-14);
}

TEST(MomentoParte, RectanguloFrenteALaFormaCerrada) {
  // Rectangle [0, 3] x [0, 2]: integral of y^p z^q = 3^(p+1)/(p+1) x 2^(q+1)/(q+1).
  parte r;
  r.tipo = u'X';
  pon_puntos(r, {{0, 0}, {0, 2}, {3, 2}, {3, 0}, {0, 0}});
  const double signo = momento(r, 0, 0) > 0 ? 1.0 : -1.0;
  for (int p = 0; p <= 3; ++p)
    for (int q = 0; q <= 3; ++q) {
      const double exacto = std::pow(3.0, p + 1) / (p + 1) * std::pow(2.0, q + 1) / (q + 1);
      EXPECT_NEAR(signo * momento(r, p, q), exacto, 1e-10 * exacto) << p << "," << q;
    }
  // A triangle (0,0), (2,0), (0,2): area 2, first moments 4/3.
  parte t;
  t.tipo = u'X';
  pon_puntos(t, {{0, 0}, {0, 2}, {2, 0}, {0, 0}});
  EXPECT_NEAR(momento(t, 0, 0), 2.0, 1e-14);
  EXPECT_NEAR(momento(t, 1, 0), 4.0 / 3.0, 1e-14);
  EXPECT_NEAR(momento(t, 0, 1), 4.0 / 3.0, 1e-14);
}

TEST(MomentoParte, LejosDelOrigenCadaLadoCuentaYElContornoSeCierra) {
  // Rectangle [100, 103] x [200, 202], with a side of 5 um and a point repeated, and its last
  // point 5 um short of the first (the sums close it): integral of y^p z^q = [y^(p+1)/(p+1)] x
  // [z^(q+1)/(q+1)] between its limits; about its centre (101.5, 201), the same between -1.5 and
  // 1.5, -1 and 1 (0 for an odd power).
  parte r;
  r.tipo = u'X';
  pon_puntos(r, {{100, 200}, {100, 202}, {103, 202}, {103, 202}, {103, 200.000005}, {103, 200},
                 {100.000005, 200}});
  const auto entre = [](double a, double b, int k) {
    return (std::pow(b, k + 1) - std::pow(a, k + 1)) / (k + 1);
  };
  for (int p = 0; p <= 3; ++p)
    for (int q = 0; q <= 3; ++q) {
      SCOPED_TRACE(std::to_string(p) + "," + std::to_string(q));
      const double exacto = entre(100, 103, p) * entre(200, 202, q);
      EXPECT_NEAR(momento(r, p, q), exacto, 1e-12 * exacto);
      const double centrado = entre(-1.5, 1.5, p) * entre(-1, 1, q);
      EXPECT_NEAR(calcula_momento_parte_respecto(r.tipo, r.num_puntos, r.y, 0.0, r.z, p, q, 101.5,
                                                 201),
                  centrado, 1e-12 * std::max(1.0, std::fabs(centrado)));
    }
  // Two points enclose nothing.
  EXPECT_EQ(calcula_momento_parte(u'X', 2, r.y, 0.0, r.z, 0, 0), 0.0);
  // Bars about a point: area times the offsets.
  parte b;
  b.tipo = u'P';
  b.diametro = 0.02;
  pon_puntos(b, {{100.1, 200.2}, {100.3, -1000}});
  const double ab = std::numbers::pi * 0.0001;
  EXPECT_NEAR(calcula_momento_parte_respecto(b.tipo, 2, b.y, b.diametro, b.z, 1, 2, 100, 200),
              ab * 0.1 * 0.2 * 0.2, 1e-12 * ab * 0.004);
}

TEST(MomentoParte, PuntosSobrantesTrasElRecuentoNoCuentan) {
  // Points left past the count by a longer earlier outline must not add an edge.
  parte r;
  r.tipo = u'X';
  pon_puntos(r, {{0, 0}, {0, 2}, {3, 2}, {3, 0}, {0, 0}, {5, 7}, {9, 1}});
  r.num_puntos = 5;
  EXPECT_NEAR(momento(r, 0, 0), 6.0, 1e-14);
  // A full table of points computes without reading past it.
  parte lleno;
  lleno.tipo = u'X';
  lleno.num_puntos = kMaxPuntos;
  EXPECT_NO_THROW(momento(lleno, 0, 0));
}

TEST(MomentoParte, BarrasIgnoradasYDiametro) {
  parte p;
  p.tipo = u'P';
  p.diametro = 0.02;
  p.num_barras = 3;
  pon_puntos(p, {{0.05, 0.1}, {0.15, 0.2}, {0.25, -1000}});
  EXPECT_NEAR(momento(p, 0, 0), 2 * std::numbers::pi * 0.0001, 1e-15);
  EXPECT_NEAR(momento(p, 0, 1), std::numbers::pi * 0.0001 * (0.1 + 0.2), 1e-15);
  EXPECT_NEAR(momento(p, 1, 1), std::numbers::pi * 0.0001 * (0.05 * 0.1 + 0.15 * 0.2), 1e-15);
}

TEST(MomentoParte, BinomialYPotencia) {
  EXPECT_EQ(coeficiente_binomial(5, 0), 1.0);
  EXPECT_EQ(coeficiente_binomial(5, 2), 10.0);
  EXPECT_EQ(coeficiente_binomial(5, 4), 5.0);
  EXPECT_EQ(coeficiente_binomial(6, 3), 20.0);
  EXPECT_EQ(potencia_entera(2.0, 0), 1.0);
  EXPECT_EQ(potencia_entera(2.0, 1), 2.0);
  EXPECT_EQ(potencia_entera(-2.0, 3), -8.0);
  EXPECT_EQ(potencia_entera(2.0, -2), 1.0);
}

// ---------------------------------------------------------------------------------------------
// Rotations and signs

TEST(GiroPuntos, EjesPoligonoYSigno) {
  TPuntosParte y, z;
  y[1] = 1.0;
  z[1] = 0.0;
  y[2] = 0.0;
  z[2] = 2.0;
  gira_ejes_puntos(2, y, std::numbers::pi / 2, z);
  EXPECT_NEAR(y[1], 0.0, 1e-15);
  EXPECT_NEAR(z[1], -1.0, 1e-15);
  EXPECT_NEAR(y[2], 2.0, 1e-15);
  EXPECT_NEAR(z[2], 0.0, 1e-15);

  y[1] = 2.0;
  z[1] = 1.0;
  y[3] = 7.0;  // beyond n: untouched
  gira_puntos_poligono(1, y, z, 1.0, 1.0, std::numbers::pi / 2);
  EXPECT_NEAR(y[1], 1.0, 1e-15);
  EXPECT_NEAR(z[1], 2.0, 1e-15);
  EXPECT_EQ(y[3], 7.0);

  cambia_signo_valores(y, 2);
  EXPECT_NEAR(y[1], -1.0, 1e-15);
  EXPECT_EQ(y[3], 7.0);
}

// ---------------------------------------------------------------------------------------------
// Post-processing of a read section

TEST(SeccionProcedural, IniciaBorraLoLeido) {
  seccion s;
  s.nombre = "viga";
  s.tipo = "Gen";
  s.num_partes = 2;
  s.partes[50].num_puntos = 4;
  s.partes[50].material = "HA-25";
  s.partes[50].archivo_material = "HA-25.mat";
  s.partes[50].y[500] = 3.0;
  s.partes[3].ley = 2;
  inicia_seccion_procedural(s);
  EXPECT_EQ(s.nombre, "");
  EXPECT_EQ(s.tipo, "");
  EXPECT_EQ(s.num_partes, 0);
  EXPECT_EQ(s.partes[50].num_puntos, 0);
  EXPECT_EQ(s.partes[50].material, "");
  EXPECT_EQ(s.partes[50].archivo_material, "");
  EXPECT_EQ(s.partes[50].y[500], 0.0);
  EXPECT_EQ(s.partes[3].ley, 0);
}

namespace {
// A rectangle (z upwards as in a "Gen" file), a bar part, and a hole.
seccion seccion_mixta() {
  seccion s;
  s.num_partes = 3;
  s.partes[1].tipo = u'X';
  pon_puntos(s.partes[1], {{1, 0}, {1, 2}, {4, 2}, {4, 0}, {1, 0}});
  s.partes[2].tipo = u'P';
  s.partes[2].num_barras = 2;
  pon_puntos(s.partes[2], {{1.5, -0.5}, {3.5, 0.5}});
  s.partes[3].tipo = u'H';
  pon_puntos(s.partes[3], {{2, 1}, {2, 3}, {3, 3}, {2, 1}});
  return s;
}
}  // namespace

TEST(SeccionProcedural, ExtremosInvertirYDesplazar) {
  seccion s = seccion_mixta();
  double ymin, ymax, zmin, zmax;
  calcula_extremos_seccion(s, ymin, ymax, zmin, zmax);
  // Bars are left out; the hole counts.
  EXPECT_EQ(ymin, 1.0);
  EXPECT_EQ(ymax, 4.0);
  EXPECT_EQ(zmin, 0.0);
  EXPECT_EQ(zmax, 3.0);

  invierte_seccion_vertical(s);
  EXPECT_EQ(s.partes[1].z[2], 1.0);  // 3 - 2
  EXPECT_EQ(s.partes[1].z[1], 3.0);
  EXPECT_EQ(s.partes[2].z[1], 3.5);  // the bars move too
  EXPECT_EQ(s.partes[3].z[2], 0.0);  // and so does the hole
  EXPECT_EQ(s.partes[1].y[1], 1.0);

  // y origin: the last point found at the smallest z, z = 0, now the hole's top edge: its points
  // (2, 0) and (3, 0), so y0 = 3; every part moves.
  desplaza_origen_y_seccion(s);
  EXPECT_EQ(s.partes[1].y[2], -2.0);
  EXPECT_EQ(s.partes[1].y[3], 1.0);
  EXPECT_EQ(s.partes[2].y[2], 0.5);
  EXPECT_EQ(s.partes[3].y[1], -1.0);
  EXPECT_EQ(s.partes[1].z[2], 1.0);
}

TEST(SeccionProcedural, SinPartesQuedanLosValoresIniciales) {
  seccion s;
  double ymin, ymax, zmin, zmax;
  calcula_extremos_seccion(s, ymin, ymax, zmin, zmax);
  EXPECT_EQ(ymin, 10000.0);
  EXPECT_EQ(ymax, -10000.0);
  EXPECT_EQ(zmin, 10000.0);
  EXPECT_EQ(zmax, -10000.0);
}

TEST(GeneraPuntosParte, TrapecioCirculoYOtros) {
  parte t;
  t.tipo = u'T';
  t.num_trapecios = 1;
  t.b_sup[1] = 0.3;
  t.b_inf[1] = 0.2;
  t.canto[1] = 0.5;
  t.y[9] = 5.0;  // cleared
  genera_puntos_parte_procedural(t, false);
  ASSERT_EQ(t.num_puntos, 5);
  const double ey[] = {-0.15, -0.1, 0.1, 0.15, -0.15};
  const double ez[] = {0, 0.5, 0.5, 0, 0};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_NEAR(t.y[i], ey[i - 1], 1e-15) << i;
    EXPECT_NEAR(t.z[i], ez[i - 1], 1e-15) << i;
  }
  EXPECT_EQ(t.y[9], 0.0);

  // Two stacked trapezoids: 4 points each plus the closing one, area of both.
  parte t2;
  t2.tipo = u'T';
  t2.ysup = 1.0;
  t2.num_trapecios = 2;
  t2.b_sup[1] = 1.0, t2.b_inf[1] = 1.0, t2.canto[1] = 0.2;
  t2.b_sup[2] = 0.3, t2.b_inf[2] = 0.3, t2.canto[2] = 0.8;
  genera_puntos_parte_procedural(t2, false);
  EXPECT_EQ(t2.num_puntos, 9);
  EXPECT_NEAR(std::fabs(momento(t2, 0, 0)), 0.2 + 0.24, 1e-14);
  EXPECT_NEAR(t2.z[4], 2.0, 1e-15);
  // Depths that do not add up exactly in binary (0.1 + 0.4 - 0.4 - 0.1 != 0) still give both top
  // corners the same z, so the y origin is found at the closing corner.
  parte t3;
  t3.tipo = u'T';
  t3.ysup = 0.1;
  t3.num_trapecios = 2;
  t3.b_sup[1] = 0.3, t3.b_inf[1] = 0.25, t3.canto[1] = 0.1;
  t3.b_sup[2] = 0.25, t3.b_inf[2] = 0.25, t3.canto[2] = 0.4;
  genera_puntos_parte_procedural(t3, false);
  EXPECT_EQ(t3.z[8], t3.z[1]);
  EXPECT_EQ(t3.z[7], t3.z[2]);
  seccion s;
  s.num_partes = 1;
  s.partes[1] = t3;
  desplaza_origen_y_seccion(s);
  EXPECT_EQ(s.partes[1].y[1], 0.0);

  // A circle is solid in either frame: counter-clockwise from angle 0 as drawn with z upwards
  // (its second point at +z), as drawn with z downwards otherwise (at -z); the sums, taken with z
  // downwards, count the second positive and the first negative until it is turned over.
  for (const bool arriba : {true, false}) {
    parte c;
    c.tipo = u'C';
    c.num_puntos = 4;
    c.radio = 1.0;
    genera_puntos_parte_procedural(c, arriba);
    ASSERT_EQ(c.num_puntos, 5);
    EXPECT_NEAR(c.y[1], 1.0, 1e-10);
    EXPECT_NEAR(c.y[2], 0.0, 1e-10);
    EXPECT_NEAR(c.z[2], arriba ? 1.0 : -1.0, 1e-10);
    EXPECT_EQ(c.y[5], c.y[1]);
    EXPECT_EQ(c.z[5], c.z[1]);
    EXPECT_NEAR(momento(c, 0, 0), arriba ? -2.0 : 2.0, 1e-10);  // the square of diagonal 2
  }

  parte x;
  x.tipo = u'X';
  pon_puntos(x, {{0, 0}, {1, 0}, {1, 1}});
  const parte antes = x;
  genera_puntos_parte_procedural(x, false);
  EXPECT_EQ(x, antes);
}

TEST(GeneraPuntosParte, AnilloSinCrucesParaCualquierNumeroDeLados) {
  struct Caso {
    int ne, ni;
  };
  for (const Caso c : {Caso{36, 36}, Caso{4, 4}, Caso{8, 6}, Caso{5, 12}, Caso{36, 7}}) {
    SCOPED_TRACE(std::to_string(c.ne) + "/" + std::to_string(c.ni));
    parte a;
    a.tipo = u'A';
    a.yc = 1.0;
    a.zc = 2.0;
    a.radio = 1.0;
    a.reduccion_radio = 0.1;
    a.area_anillo = 3.14159265359 * (0.81 - 0.25);
    a.num_puntos = c.ne;
    a.num_lados_interior = c.ni;
    for (const bool arriba : {true, false}) {
      parte g = a;
      genera_puntos_parte_procedural(g, arriba);
      EXPECT_EQ(g.num_puntos, c.ne + c.ni + 3);
      EXPECT_NEAR(g.radio, 0.5, 1e-10);
      // The outline is the outer polygon less the inner one: the ring never crosses itself. It
      // adds its area as drawn in its frame (the sums take z downwards).
      EXPECT_NEAR(momento(g, 0, 0) * (arriba ? -1.0 : 1.0),
                  poligono_regular(c.ne, 0.9) - poligono_regular(c.ni, 0.5), 1e-9);
      // Its centroid is the centre.
      EXPECT_NEAR(momento(g, 1, 0) / momento(g, 0, 0), 1.0, 1e-9);
      EXPECT_NEAR(momento(g, 0, 1) / momento(g, 0, 0), 2.0, 1e-9);
      EXPECT_EQ(g.y[c.ne + c.ni + 3], g.y[1]);
    }
  }
}

TEST(GeneraPuntosParte, AnilloImposibleDaAvisoYTermina) {
  AvisosRegistrados& registro = avisos_registrados();
  for (double area : {10.0, -1.0}) {
    registro.limpia();
    parte a;
    a.tipo = u'A';
    a.radio = 1.0;
    a.area_anillo = area;
    a.num_puntos = 8;
    a.num_lados_interior = 8;
    EXPECT_THROW(genera_puntos_parte_procedural(a, false), Detencion);
    ASSERT_EQ(registro.avisos.size(), 1u);
    EXPECT_EQ(registro.avisos[0].tipo, TipoAviso::ErrorOk);
    EXPECT_NE(registro.avisos[0].texto.find("anillo"), std::string::npos);
    EXPECT_EQ(a.radio, 1.0);  // nothing changed
  }
  registro.limpia();
}

// ---------------------------------------------------------------------------------------------
// Lists

TEST(ListasProcedurales, BuscaTexto) {
  const std::vector<std::string> l = {"HA-25", "B-500-S", "HA-25", "S355"};
  EXPECT_EQ(busca_texto_en_lista(l, 3, "HA-25", 3), 0);
  EXPECT_EQ(busca_texto_en_lista(l, 3, "S355", 3), 3);
  EXPECT_EQ(busca_texto_en_lista(l, 3, "S355", 2), 9999);
  EXPECT_EQ(busca_texto_en_lista(l, 3, "S275", 3), 9999);
  EXPECT_EQ(busca_texto_en_lista(l, 3, "S355", 50), 3);  // not past the list
  EXPECT_TRUE(texto_en_lista_desde(l, 3, "HA-25", 1, 2));
  EXPECT_FALSE(texto_en_lista_desde(l, 3, "HA-25", 3, 3));
  EXPECT_FALSE(texto_en_lista_desde(l, 3, "HA-25", 2, 0));
}

// ---------------------------------------------------------------------------------------------
// Text files

using ArchivosProcedurales = PruebaConCarpeta;

TEST_F(ArchivosProcedurales, AbrirArchivoAusenteTermina) {
  TArchivoTexto f;
  EXPECT_THROW(abre_lectura_o_termina(f, "falta.sec"), Detencion);
  ASSERT_EQ(avisos().avisos.size(), 1u);
  EXPECT_EQ(avisos().avisos[0], (Aviso{TipoAviso::ErrorOk, "No se encuentra el archivo falta.sec"}));
  EXPECT_EQ(error_es_pendiente(), 0);
}

TEST_F(ArchivosProcedurales, CabeceraEncontradaYAusente) {
  escribe_bytes("a.sec", "uno\r\n  **SECCION x\r\ndos\r\n");
  TArchivoTexto f;
  abre_lectura_o_termina(f, "a.sec");
  busca_cabecera_seccion(f, "**SECCION");
  EXPECT_EQ(f.lee_linea(), "dos");
  EXPECT_TRUE(avisos().avisos.empty());
  busca_cabecera_seccion(f, "**NADA");
  EXPECT_TRUE(f.fin_archivo());
  EXPECT_EQ(avisos().textos(), std::vector<std::string>{"Cabecera **NADA no encontrada."});
}

TEST_F(ArchivosProcedurales, PalabrasCopiaDeBloqueYComentarios) {
  escribe_bytes("d.txt",
                "  12  ab \r\n"
                "\r\n"
                "l1\r\n  l2 x\r\n*CAB\r\nl3\r\n"
                "l4\r\n[B]\r\n"
                "l5\r\n\r\n"
                "/ comentario\r\n//otro\r\n7 8\r\n"
                "/ al final\r\n");
  TArchivoTexto f;
  abre_lectura_o_termina(f, "d.txt");
  std::string linea, primer;
  TCampos palabras;
  int n = 0;
  lee_linea_palabras_procedural(f, linea, primer, palabras, n);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(primer, "1");
  EXPECT_EQ(palabras[1], "12");
  EXPECT_EQ(palabras[2], "ab");
  lee_linea_palabras_procedural(f, linea, primer, palabras, n);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(primer, "V");

  TArchivoTexto salida;
  crea_archivo_procedural(salida, "copia.txt");
  copia_bloque_hasta_cabecera(f, salida);  // l1, l2 x; stops at *CAB (read, not copied)
  EXPECT_EQ(f.lee_linea(), "l3");
  copia_bloque_hasta_cabecera(f, salida);  // l4; stops at [B]
  copia_bloque_hasta_cabecera(f, salida);  // l5; stops at the empty line
  salida.cierra();
  EXPECT_EQ(lee_bytes("copia.txt"), "l1\r\n  l2 x\r\nl4\r\nl5\r\n");

  lee_linea_sin_comentarios(f, n, palabras);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(palabras[1], "7");
  // A comment on the last line gives an empty line rather than the comment.
  lee_linea_sin_comentarios(f, n, palabras);
  EXPECT_EQ(n, 0);
  lee_linea_sin_comentarios(f, n, palabras);  // at the end: no hang
  EXPECT_EQ(n, 0);
}

TEST_F(ArchivosProcedurales, CrearEnCarpetaInexistenteLanzaErrorES) {
  TArchivoTexto f;
  EXPECT_THROW(crea_archivo_procedural(f, "no_existe\\x.txt"), ErrorES);
}

TEST_F(ArchivosProcedurales, DemasiadasPalabrasEsErrorDeRango) {
  std::string larga;
  for (int i = 0; i < 81; ++i) larga += "w ";
  escribe_bytes("w.txt", larga + "\r\n");
  TArchivoTexto f;
  abre_lectura_o_termina(f, "w.txt");
  std::string linea, primer;
  TCampos palabras;
  int n = 0;
  EXPECT_THROW(lee_linea_palabras_procedural(f, linea, primer, palabras, n), ErrorRango);
}
