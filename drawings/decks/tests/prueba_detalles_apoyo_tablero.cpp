// The bearing details of the deck: one detail per intermediate support with its halved origin,
// the outline around the support, one or two bearings by the support's kind, the void ends that
// fall inside a detail, and the titles.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/cp1252.hpp"
#include "drawings/decks/alzado_cables_tablero.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/detalles_apoyo_tablero.hpp"
#include "drawings/decks/lectura_apoyos_tablero.hpp"
#include "drawings/decks/simbolos_tablero.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"
#include "drawings/decks/tests/obra_geometria_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"

namespace {

// The numbers of a LINE or TEXT line of a script: LINE x1,y1,z1,x2,y2,z2,... or
// TEXT x,y,"text",...; nothing for another kind.
std::vector<double> numeros_linea_detalle(const std::string& l) {
  std::vector<double> v;
  std::string resto;
  if (l.rfind("LINE ", 0) == 0) resto = l.substr(5);
  else if (l.rfind("TEXT ", 0) == 0) resto = l.substr(5, l.find(",\"") - 5);
  else return v;
  std::size_t p = 0;
  while (p <= resto.size()) {
    const std::size_t q = resto.find(',', p);
    const std::string campo = resto.substr(p, q == std::string::npos ? std::string::npos : q - p);
    if (!campo.empty()) v.push_back(std::stod(campo));
    if (q == std::string::npos) break;
    p = q + 1;
  }
  return v;
}

// The text of a TEXT line ("" for another line).
std::string texto_linea_detalle(const std::string& l) {
  if (l.rfind("TEXT ", 0) != 0) return "";
  const std::size_t a = l.find(",\"");
  const std::size_t b = l.find("\",", a + 2);
  return l.substr(a + 2, b - a - 2);
}

// Whether a LINE from (x1, y1) to (x2, y2) is among the lines (to the ten-thousandth).
bool tiene_linea_detalle(const std::vector<std::string>& lineas, double x1, double y1, double x2,
                         double y2) {
  for (const auto& l : lineas) {
    if (l.rfind("LINE ", 0) != 0) continue;
    const auto v = numeros_linea_detalle(l);
    if (v.size() >= 6 && std::abs(v[0] - x1) < 5e-5 && std::abs(v[1] - y1) < 5e-5 &&
        std::abs(v[3] - x2) < 5e-5 && std::abs(v[4] - y2) < 5e-5)
      return true;
  }
  return false;
}

int cuenta_clase_detalle(const std::vector<std::string>& lineas, const std::string& clase) {
  int n = 0;
  for (const auto& l : lineas) n += l.rfind(clase, 0) == 0 ? 1 : 0;
  return n;
}

// The records of a detail run.
struct RegistrosDetalle {
  Reg_ApoyosTablero apoyos;
  Reg_SeccionesTablero secciones;
  Reg_ExtremosDibujo extremos;
  Reg_LucesTablero luces;
  Reg_AligeramientosTablero aligeramientos;
  Reg_HuecosTablero huecos;
  Reg_AtribDXF atrib;
  Reg_CablePx cable_px;
};

class DetallesApoyoTablero : public PruebaTablero {
 protected:
  // A straight deck of `vanos` spans of two 10 m divisions: depth 0.9 between the supports
  // (values 5 + 8 = 0.5 + 0.4) and 2.0 at them (0.8 + 1.2); every support of kind 1 with one
  // pad 500 mm wide (or `linea_apoyo`), every pier a 2.0 x 1.6 rectangle (width 1.6);
  // `aligeramientos` is the void block of the data file.
  void escribe_obra_detalle(int vanos, const std::vector<std::string>& aligeramientos,
                            const std::string& linea_apoyo = "1 1 63 500 600 45") {
    const int divisiones = 2;
    const int n = vanos * divisiones + 1;
    escribe_lineas_tablero("obra.re1", obra_replanteo_planta_tablero(n, 10.0));
    escribe_lineas_tablero("obra.Re1", obra_replanteo_planta_tablero(n, 10.0));
    std::vector<std::string> intermedias = {"**GEOMETRIA_SEC_INT"};
    std::vector<std::string> riostras = {"**GEOMETRIA_RIOSTRAS"};
    for (int i = 1; i <= n; ++i) {
      if ((i - 1) % divisiones == 0)
        riostras.push_back(std::to_string(i) + " 12.0 0.2 0.3 0.8 0.1 6.0 1.2 1.5");
      else
        intermedias.push_back(std::to_string(i) + " 12.0 0.2 0.3 0.5 0.1 6.0 0.4 1.5");
    }
    escribe_lineas_tablero("obra.Int", intermedias);
    escribe_lineas_tablero("obra.Rio", riostras);
    std::vector<std::string> datos = aligeramientos;
    datos.push_back("**APOYOS_DEFINITIVOS");
    for (int s = 1; s <= vanos + 1; ++s) {
      datos.push_back(linea_apoyo);
      datos.push_back("0.0");
    }
    datos.push_back("**DEFINICION_PILAS");
    datos.push_back("0");
    for (int p = 1; p < vanos; ++p) {
      datos.push_back("1");
      datos.push_back("0.0 1");
    }
    datos.push_back("0");
    for (const char* l : {"**PILAS_SECCIONES_TIPO", "1", "1", "2.0 1.6", "0 0", "4 4", "0"})
      datos.push_back(l);
    escribe_lineas_tablero("obra.dat", datos);
    limites_.vanos = vanos;
    limites_.divisiones = divisiones;
    limites_.tamano_luces = vanos + 1;
    limites_.vanos_luces = vanos;
    limites_.secciones = n;
    limites_.puntos = 2 * n - 1;
    limites_.filas_apoyo = kMaxFilasApoyo;
    limites_.aparatos_apoyo = 10;
    limites_.tramos_aligerados = kMaxTramosAligerados;
    limites_.grupos_huecos = kMaxGruposHuecos;
    limites_.huecos_grupo = kMaxHuecosGrupo;
  }

  // The whole drawing into "obra-G3.CDL", as the program writes it; its lines.
  std::vector<std::string> dibuja_guion_detalle() {
    auto r = std::make_unique<RegistrosDetalle>();
    TArchivoTexto f;
    crea_fichero_cdl_tablero(f, "-G3");
    dibuja_detalles_apoyo(f, r->apoyos, r->secciones, limites_, r->extremos, r->luces,
                          r->aligeramientos, r->huecos, r->atrib, r->cable_px);
    cierra_archivo_cdl(f);
    return lineas_detalle("obra-G3.CDL");
  }

  std::vector<std::string> lineas_detalle(const std::string& nombre) const {
    std::vector<std::string> r;
    const std::string texto = cp1252_a_utf8(lee_bytes(nombre));
    std::size_t p = 0;
    while (p < texto.size()) {
      const std::size_t q = texto.find("\r\n", p);
      r.push_back(texto.substr(p, q - p));
      if (q == std::string::npos) break;
      p = q + 2;
    }
    return r;
  }

  // The lines the drawer wrote into a scratch script (no VIEW, AUTO or REDRAW).
  template <class Dibujo>
  std::vector<std::string> lineas_de_dibujo(Dibujo dibujo) {
    TArchivoTexto f;
    crea_fichero_cdl_tablero(f, "-T");
    dibujo(f);
    f.cierra();
    auto l = lineas_detalle("obra-T.CDL");
    l.erase(l.begin());
    return l;
  }

  LimitesZize3 limites_;
};

TEST_F(DetallesApoyoTablero, CadaApoyoIntermedioConSuOrigenMitadDelAnterior) {
  escribe_obra_detalle(5, {});
  const auto l = dibuja_guion_detalle();
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(l.front(), "VIEW 1,1,0,0,0,1,0,0,0,1");
  EXPECT_EQ(l[l.size() - 2], "AUTO");
  EXPECT_EQ(l.back(), "REDRAW");

  std::vector<std::string> rem;
  for (const auto& x : l)
    if (x.rfind("REM ", 0) == 0) rem.push_back(x);
  EXPECT_EQ(rem, (std::vector<std::string>{
                     "REM DETALLE-APOYO-1", "REM FINAL.DETALLE-APOYO-1", "REM DETALLE-APOYO-2",
                     "REM FINAL.DETALLE-APOYO-2", "REM DETALLE-APOYO-3",
                     "REM FINAL.DETALLE-APOYO-3", "REM DETALLE-APOYO-4",
                     "REM FINAL.DETALLE-APOYO-4"}));

  // Support k + 1 lies at 20 k along the deck; its detail runs from 5 before to 5 after it.
  const double origenes[] = {50.0, 25.1, 12.65, 6.425};
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    const double x0 = origenes[k - 1];
    const double a0 = 20.0 * k;
    const double xa = x0 + a0 - 5.0;
    const double xp = x0 + a0 + 5.0;
    const double xi = x0 + a0 - 0.8;  // the pier faces, width 1.6
    const double xd = x0 + a0 + 0.8;
    // The detail's own lines, between its two markers.
    const std::string marca = "REM DETALLE-APOYO-" + std::to_string(k);
    auto ini = std::find(l.begin(), l.end(), marca);
    auto fin = std::find(l.begin(), l.end(), "REM FINAL.DETALLE-APOYO-" + std::to_string(k));
    ASSERT_NE(ini, l.end());
    const std::vector<std::string> d(ini + 1, fin);
    ASSERT_FALSE(d.empty());
    const auto primera = numeros_linea_detalle(d.front());
    ASSERT_GE(primera.size(), 6u);
    EXPECT_NEAR(primera[0], xa, 5e-5);
    EXPECT_NEAR(primera[1], 25.0, 5e-5);
    EXPECT_TRUE(tiene_linea_detalle(d, xa, 24.1, xi, 23.0));
    EXPECT_TRUE(tiene_linea_detalle(d, xi, 23.0, xd, 23.0));
    EXPECT_TRUE(tiene_linea_detalle(d, xd, 23.0, xp, 24.1));
    EXPECT_TRUE(tiene_linea_detalle(d, xp, 24.1, xp, 25.0));
    EXPECT_TRUE(tiene_linea_detalle(d, xp, 25.0, xa, 25.0));
    EXPECT_TRUE(tiene_linea_detalle(d, x0 + a0, 25.17, x0 + a0, 22.88));  // the support axis
    // One bearing of the pad's width, 0.5 + 0.1, under the pier.
    EXPECT_TRUE(tiene_linea_detalle(d, x0 + a0 - 0.3, 22.96, x0 + a0 + 0.3, 22.96));
    // The titles under the pier's left face.
    std::vector<std::string> textos;
    for (const auto& x : d)
      if (x.rfind("TEXT ", 0) == 0) textos.push_back(texto_linea_detalle(x));
    EXPECT_EQ(textos, (std::vector<std::string>{"0.60", "DETALLE APOYO TABLERO", "ESCALA  1.25",
                                                "NOTA (TODAS LAS COTAS ESTAN EN METROS)"}));
    const auto titulo = numeros_linea_detalle(d[d.size() - 3]);
    EXPECT_NEAR(titulo[0], xi, 5e-5);
    EXPECT_NEAR(titulo[1], 22.3, 5e-5);
  }
}

TEST_F(DetallesApoyoTablero, UnSoloVanoNoTieneDetalles) {
  escribe_obra_detalle(1, {});
  EXPECT_EQ(dibuja_guion_detalle(),
            (std::vector<std::string>{"VIEW 1,1,0,0,0,1,0,0,0,1", "AUTO", "REDRAW"}));
}

// A detail at a0 = 20 (from 15 to 25), X0 = 50, over a 1.6 pier; soffit at 23.
TramoDetalleApoyo tramo_detalle_prueba() {
  TramoDetalleApoyo t;
  t.canto_anterior = 0.9;
  t.canto_apoyo = 2.0;
  t.canto_posterior = 0.9;
  t.abscisa_anterior = 15.0;
  t.abscisa_apoyo = 20.0;
  t.abscisa_posterior = 25.0;
  return t;
}

TEST_F(DetallesApoyoTablero, UnoODosAparatosSegunElTipoDelApoyo) {
  struct Caso {
    int tipo;
    double izquierda, derecha;  // the bracket's ends about the axis at 70
    std::vector<std::string> cotas;
  };
  // Kind 0 or 1: one bearing of the pad's width, value 2, + 0.1 (0.5 + 0.1); kind 2 or more: two
  // bearings of its kind line's second and third widths + 0.05 (0.3 and 0.35).
  const Caso casos[] = {{0, 69.7, 70.3, {"0.60"}},
                        {1, 69.7, 70.3, {"0.60"}},
                        {2, 69.65, 70.4, {"0.35", "0.40"}},
                        {4, 69.65, 70.4, {"0.35", "0.40"}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    auto r = std::make_unique<RegistrosDetalle>();
    inicializa_apoyos_tablero(r->apoyos, 3, 10, kMaxFilasApoyo);
    Reg_ApoyoTablero& a = r->apoyos.apoyos[2];
    a.tipo_apoyo = c.tipo;
    if (c.tipo <= 1) {
      a.valor1 = 0.4;
      a.valor2 = 0.5;
      a.valor3 = 0.6;
    } else {
      a.valor4 = 1.0;
      a.valor5 = 0.3;
      a.valor6 = 0.35;
    }
    r->apoyos.bloques_pilas[1]->ancho = 1.6;
    const auto l = lineas_de_dibujo([&](TArchivoTexto& f) {
      dibuja_seccion_apoyo(f, tramo_detalle_prueba(), r->extremos, r->apoyos, r->atrib, 1, 50.0,
                           25.0);
    });
    EXPECT_DOUBLE_EQ(r->extremos[2], 23.0);
    EXPECT_TRUE(tiene_linea_detalle(l, c.izquierda, 22.96, c.derecha, 22.96));
    std::vector<std::string> textos;
    for (const auto& x : l)
      if (x.rfind("TEXT ", 0) == 0) textos.push_back(texto_linea_detalle(x));
    EXPECT_EQ(textos, c.cotas);
    libera_apoyos_tablero(r->apoyos, 3, kMaxFilasApoyo, 10);
  }
}

// One support line of the data file, read by the supports reader, is drawn with the same
// bearings by the bearing detail and by the elevations: its bearing type (field 2) tells one
// bearing from two. Two elastomeric pads (type 1: gross height 63, width 300, length 400, net
// height 45 mm) are one bearing 0.30 wide, whatever their net height; a fixed pot (type 3:
// catalogue number 250, L1 600, L2 700, Ws 350) two, of L2 and Ws.
TEST_F(DetallesApoyoTablero, ElDetalleYElAlzadoDisponenIgualLosAparatos) {
  struct Caso {
    std::string linea;
    std::vector<std::string> cotas;  // the widths drawn, each with its margin
  };
  const Caso casos[] = {{"2 1 63 300 400 45", {"0.40"}},
                        {"2 3 250 600 700 350", {"0.75", "0.40"}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea);
    escribe_obra_detalle(2, {}, c.linea);
    auto r = std::make_unique<RegistrosDetalle>();
    inicializa_apoyos_tablero(r->apoyos, 3, 10, kMaxFilasApoyo);
    lee_apoyos_tablero(2, r->apoyos);
    const auto textos = [](const std::vector<std::string>& l) {
      std::vector<std::string> t;
      for (const auto& x : l)
        if (x.rfind("TEXT ", 0) == 0) t.push_back(texto_linea_detalle(x));
      return t;
    };
    const auto detalle = textos(lineas_de_dibujo([&](TArchivoTexto& f) {
      dibuja_seccion_apoyo(f, tramo_detalle_prueba(), r->extremos, r->apoyos, r->atrib, 1, 50.0,
                           25.0);
    }));
    EXPECT_EQ(detalle, c.cotas);
    // The elevation of the two spans: the three supports, each drawn from the same line.
    r->secciones.numero_secciones = 5;
    for (int i = 1; i <= 5; ++i) r->secciones.secciones[i].riostra = i % 2 == 1;
    inicializa_cable_px(r->cable_px, 9);
    for (int k = 1; k <= 9; ++k) (*r->cable_px)[k] = (k - 1) * 5.0;
    const auto alzado = textos(lineas_de_dibujo([&](TArchivoTexto& f) {
      dibuja_apoyos_alzado(f, r->atrib, r->extremos, 25.0, r->cable_px, r->secciones, r->apoyos,
                           true);
    }));
    std::vector<std::string> tres;
    for (int k = 0; k < 3; ++k) tres.insert(tres.end(), c.cotas.begin(), c.cotas.end());
    EXPECT_EQ(alzado, tres);
    libera_apoyos_tablero(r->apoyos, 3, kMaxFilasApoyo, 10);
  }
}

TEST_F(DetallesApoyoTablero, ExtremosDeAligeramientoDentroDelDetalle) {
  auto r = std::make_unique<RegistrosDetalle>();
  // Group 1: a void of type 0 of size 0.4 at level 0.3 (its centre: height 0.4, level 0.5);
  // group 2: a void of type 1 whose fifth value 0.6 is the height, at level 0.2.
  r->huecos.numero_grupos = 2;
  r->huecos.grupos[1].numero_huecos = 1;
  r->huecos.grupos[1].huecos[1].tipo = 0;
  r->huecos.grupos[1].huecos[1].valores[2] = 0.3;
  r->huecos.grupos[1].huecos[1].valores[3] = 0.4;
  r->huecos.grupos[2].numero_huecos = 1;
  r->huecos.grupos[2].huecos[1].tipo = 1;
  r->huecos.grupos[2].huecos[1].valores[2] = -0.2;
  r->huecos.grupos[2].huecos[1].valores[5] = 0.6;
  struct Caso {
    const char* nombre;
    double inicio, fin;
    int lineas;  // LINE lines: 3 for the void end and 1 + 2 x 2 for its dimension
    std::vector<std::string> cotas;
  };
  const Caso casos[] = {{"empieza dentro", 22.0, 60.0, 8, {"2.00"}},
                        {"acaba dentro", 0.0, 18.5, 8, {"1.50"}},
                        {"fuera antes", 0.0, 14.9, 0, {}},
                        {"fuera despues", 25.1, 40.0, 0, {}},
                        {"abarca el detalle", 10.0, 30.0, 0, {}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    r->aligeramientos.numero_tramos = 1;
    r->aligeramientos.tramos[1] = {c.inicio, c.fin, 1, 2};
    const auto l = lineas_de_dibujo([&](TArchivoTexto& f) {
      acota_aligeramientos_apoyo(f, r->aligeramientos, r->huecos, r->atrib,
                                 tramo_detalle_prueba(), 25.0, 50.0);
    });
    EXPECT_EQ(cuenta_clase_detalle(l, "LINE "), c.lineas);
    std::vector<std::string> textos;
    for (const auto& x : l)
      if (x.rfind("TEXT ", 0) == 0) textos.push_back(texto_linea_detalle(x));
    EXPECT_EQ(textos, c.cotas);
  }
  // The start at 22: top from level 0.5 to the end's |-0.2|, the start 0.4 high, the bottom to
  // the end's 0.6 height; the dimension from the axis at 25.35 and its text centred 0.07 above.
  r->aligeramientos.tramos[1] = {22.0, 60.0, 1, 2};
  const auto l = lineas_de_dibujo([&](TArchivoTexto& f) {
    acota_aligeramientos_apoyo(f, r->aligeramientos, r->huecos, r->atrib, tramo_detalle_prueba(),
                               25.0, 50.0);
  });
  EXPECT_TRUE(tiene_linea_detalle(l, 72.0, 24.5, 75.0, 24.8));
  EXPECT_TRUE(tiene_linea_detalle(l, 72.0, 24.5, 72.0, 24.1));
  EXPECT_TRUE(tiene_linea_detalle(l, 72.0, 24.1, 75.0, 24.2));
  EXPECT_TRUE(tiene_linea_detalle(l, 69.9, 25.35, 72.1, 25.35));
  const auto texto = numeros_linea_detalle(l.back());
  ASSERT_GE(texto.size(), 2u);
  EXPECT_NEAR(texto[0], 71.0 - 0.1, 5e-5);
  EXPECT_NEAR(texto[1], 25.42, 5e-5);

  // Without void groups nothing is drawn, whatever the stretches.
  r->huecos.numero_grupos = 0;
  EXPECT_TRUE(lineas_de_dibujo([&](TArchivoTexto& f) {
                acota_aligeramientos_apoyo(f, r->aligeramientos, r->huecos, r->atrib,
                                           tramo_detalle_prueba(), 25.0, 50.0);
              }).empty());
}

}  // namespace
