// The DXF drawing of a wall: the whole M.DXF of the placement project (read back by the DXF
// reader when it is installed, and by a small group parser), the kilometre labels, the element
// marks with their R and A labels, and the associated axes without their points of no level.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "geometry/lectura_ejes_planta.hpp"
#include "walls/datos_muros.hpp"
#include "walls/dxf_muros.hpp"
#include "walls/plano_muro.hpp"
#include "walls/ejes_muros.hpp"
#include "walls/encaje_muros.hpp"
#include "walls/listados_ejes_muros.hpp"
#include "walls/listados_muros.hpp"

namespace walls {
namespace {

// One entity: its type and its groups (code without blanks, value) in file order.
struct Entidad {
  std::string tipo;
  std::vector<std::pair<std::string, std::string>> grupos;
  std::string valor(const std::string& codigo) const {
    for (const auto& [c, v] : grupos)
      if (c == codigo) return v;
    return "";
  }
  double real(const std::string& codigo) const { return std::stod(valor(codigo)); }
  long long handle() const { return std::stoll(valor("5")); }
};

std::string sin_blancos(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  return s;
}

// The entities of a file of groups, from after the line "ENTITIES" (or from its start) up to the
// first "ENDSEC"; `tras_seccion` receives the groups that follow it.
std::vector<Entidad> entidades(const std::vector<std::string>& lineas, bool tras_entities,
                               std::vector<std::string>* tras_seccion = nullptr) {
  std::size_t i = 0;
  if (tras_entities) {
    while (i < lineas.size() && lineas[i] != "ENTITIES") ++i;
    ++i;
  }
  std::vector<Entidad> v;
  for (; i + 1 < lineas.size(); i += 2) {
    const std::string codigo = sin_blancos(lineas[i]);
    if (codigo == "0" && lineas[i + 1] == "ENDSEC") {
      if (tras_seccion) tras_seccion->assign(lineas.begin() + i + 2, lineas.end());
      break;
    }
    if (codigo == "0") {
      v.push_back({lineas[i + 1], {}});
    } else if (!v.empty()) {
      v.back().grupos.emplace_back(codigo, lineas[i + 1]);
    }
  }
  return v;
}

std::vector<Entidad> de_tipo(const std::vector<Entidad>& v, const std::string& tipo,
                             const std::string& capa) {
  std::vector<Entidad> r;
  for (const Entidad& e : v)
    if (e.tipo == tipo && e.valor("8") == capa) r.push_back(e);
  return r;
}

// A Python with the DXF reader, or "" when there is none.
std::string python_con_ezdxf() {
  const std::string orden = "/usr/bin/python3 -c \"import ezdxf\" >/dev/null 2>&1";
  return std::system(orden.c_str()) == 0 ? "/usr/bin/python3" : "";
}

// The reader opens the drawing, its audit finds nothing, and it sees `n` model-space entities
// (vertices and end markers belong to their polylines).
bool abre_limpio(const std::string& python, const std::filesystem::path& ruta,
                 const std::filesystem::path& script, std::size_t n) {
  std::ofstream(script) << "import sys, ezdxf\n"
                           "d = ezdxf.readfile(sys.argv[1])\n"
                           "a = d.audit()\n"
                           "for e in a.errors + a.fixes: print(e.message)\n"
                           "n = len(d.modelspace())\n"
                           "print('version', d.dxfversion, 'entidades', n)\n"
                           "ok = not (a.errors or a.fixes) and d.dxfversion == 'AC1015'\n"
                           "sys.exit(0 if ok and n == int(sys.argv[2]) else 1)\n";
  const std::string orden =
      python + " '" + script.string() + "' '" + ruta.string() + "' " + std::to_string(n);
  return std::system(orden.c_str()) == 0;
}

std::string fijo3(double x) { return formatea_fijo(x, 3); }

// ---- The whole drawing of the placement project ------------------------------------------------

// The placement project with one associated axis on the upper axis (3 m right) and the drawing
// settings: r1 2 (tick half-length), r2 20 (tick spacing), r3 100 (label spacing), r4 1.5 (text
// height), r7 3 (mark length), r8 0.5 (circle radius); colours i1 3, i2 4, i4 5.
class PruebaDxfMuro : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_datos_muros();
    std::string plano = "**DATOS_PLANO_GENERAL";
    for (const char* r :
         {"2.0", "20.0", "100.0", "1.5", "0", "0", "3.0", "0.5", "0", "0", "0", "0", "0", "0"})
      plano += std::string("\r\n") + r;
    for (const char* i :
         {"3", "4", "0", "5", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"})
      plano += std::string("\r\n") + i;
    copia_fixture("encaje/obra.CPA", {{"0\r\n1\r\n0\r\n**DEF_EJES_PLANTA_INF",
                                       "0\r\n1\r\n1\r\n3.0 0.0 D\r\n**DEF_EJES_PLANTA_INF"},
                                      {"**FIN", plano + "\r\n**FIN"}});
    ArchivoDatos = sistema("obra.CPA");
    BaseObra = sistema("obra");
    CarpetaPrograma = ruta_sistema(std::filesystem::canonical(std::filesystem::path(DATOS_PRUEBA) /
                                                              ".." / ".." / ".." / "data"));
    encaja_muros();
  }
  void TearDown() override {
    reinicia_datos_muros();
    PruebaConCarpeta::TearDown();
  }
  // The placement option: both walls placed, the stepped one with its M.EM1.
  void encaja_muros() {
    const RegistroProgreso progreso{[](const std::string&) {}, [] {}};
    lee_ejes_obra_muros();
    lee_talud_tierras_muro();
    lee_numero_muros();
    lee_resguardos_muro();
    lee_altura_minima_muro();
    lee_bermas();
    for (int n = 1; n <= ObraMuros.numero_muros; ++n) {
      lee_prof_cuneta(n);
      lee_tipo_muro(n);
      lee_identificacion_ejes(n);
      encaja_muro(n, Muro, ObraMuros, EjesSuperiores, EjesInferiores, progreso, "Obra");
      if (Muro.escalonado == 1) {
        genera_archivo_em1(n, Muro.altura_escalon,
                           EjesSuperiores.ejes_planta[Muro.eje_superior.eje],
                           EjesInferiores.ejes_planta[Muro.eje_inferior.eje], "Obra");
      }
      sup_[n] = Muro.sup == 1;
      escalonado_[n] = Muro.escalonado == 1;
    }
  }
  // Data lines of a wall listing after its "." line, as numbers.
  std::vector<std::vector<double>> filas(const std::string& nombre) const {
    const auto l = lineas_host(host(nombre));
    std::vector<std::vector<double>> v;
    bool datos = false;
    for (const std::string& s : l) {
      if (datos) {
        std::istringstream in(s);
        std::vector<double> f;
        for (double x; in >> x;) f.push_back(x);
        if (!f.empty()) v.push_back(f);
      }
      datos = datos || s == ".";
    }
    return v;
  }
  bool sup_[3] = {};
  bool escalonado_[3] = {};
};

TEST_F(PruebaDxfMuro, DibujoCompletoDeLosDosMuros) {
  const std::string python = python_con_ezdxf();
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE("muro " + std::to_string(n));
    std::vector<std::string> registro, estado;
    genera_dxf_muro(
        n, sup_[n], [&](const std::string& t) { registro.push_back(t); },
        [&](const std::string& t) { estado.push_back(t); }, escalonado_[n], "Obra");
    EXPECT_EQ(registro, (std::vector<std::string>{"Generando Alzado de Muro en DXF",
                                                  "Final generación DXF"}));
    EXPECT_EQ(estado,
              (std::vector<std::string>{"Generando listado eje asociado 1 del eje sup. No. 1",
                                        "Generando DXF eje asociado 1 del eje sup. No. 1"}));
    const std::string nombre = "obra" + std::to_string(n) + "M.DXF";
    const auto lineas = lineas_host(host(nombre));

    // One entities section, closed by the tail template, which then goes on whole.
    std::vector<std::string> tras;
    const std::vector<Entidad> v = entidades(lineas, true, &tras);
    const auto cola = lineas_host(std::filesystem::path(DATOS_PRUEBA) / ".." / ".." / ".." /
                                  "data" / "RUdFinal.DXF");
    ASSERT_GE(cola.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(lineas.end() - static_cast<long>(cola.size()), lineas.end()),
              cola);
    EXPECT_EQ(tras, std::vector<std::string>(cola.begin() + 2, cola.end()));

    // Three handle runs, each consecutive from its start; vertices and end markers are owned by
    // their polyline, every other entity by "1F".
    const std::map<std::string, long long> inicio_capa = {
        {"HORMIGON ALZADO MURO", 10000},
        {"TEXTOS ALZADO MURO", 10000},
        {"HORMIGON PLANTA MURO", 100000},
        {"EJES REPLANTEO", 200000},
        {"EJES DE REPLANTEO", 200000},
        {"TEXTOS EJES REPLANTEO", 200000},
        {"PUNTOS SINGULARES EJES PLANTA", 200000}};
    std::map<long long, long long> siguiente;
    long long polilinea = -1;
    std::size_t en_espacio_modelo = 0;
    for (const Entidad& e : v) {
      const auto c = inicio_capa.find(e.valor("8"));
      ASSERT_NE(c, inicio_capa.end()) << e.valor("8");
      auto [it, nuevo] = siguiente.emplace(c->second, c->second);
      EXPECT_EQ(e.handle(), it->second) << e.tipo << " " << e.valor("8");
      ++it->second;
      if (e.tipo == "VERTEX" || e.tipo == "SEQEND") {
        EXPECT_EQ(e.valor("330"), std::to_string(polilinea));
      } else {
        EXPECT_EQ(e.valor("330"), "1F");
        ++en_espacio_modelo;
      }
      if (e.tipo == "POLYLINE") polilinea = e.handle();
    }
    EXPECT_EQ(siguiente.size(), 3u);
    if (!python.empty()) {
      EXPECT_TRUE(abre_limpio(python, host(nombre), host("comprueba.py"), en_espacio_modelo));
    }

    // Elevation: crest and toe polylines over every station, the two end lines.
    const auto est = filas(escalonado_[n] ? "obra2M.EM1" : "obra1M.LM1");
    const auto cara = filas("obra" + std::to_string(n) + "M.LM2");
    ASSERT_GE(est.size(), 3u);
    const auto pk = [&](std::size_t i) { return sup_[n] ? est[i][0] : est[i][2]; };
    std::vector<std::pair<double, double>> cresta, pie;
    int polilineas = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (v[i].tipo != "POLYLINE" || v[i].valor("8") != "HORMIGON ALZADO MURO") continue;
      auto& destino = polilineas++ == 0 ? cresta : pie;
      for (std::size_t j = i + 1; j < v.size() && v[j].tipo == "VERTEX"; ++j)
        destino.emplace_back(v[j].real("10"), v[j].real("20"));
    }
    ASSERT_EQ(polilineas, 2);
    ASSERT_EQ(cresta.size(), est.size());
    ASSERT_EQ(pie.size(), est.size());
    for (std::size_t i = 0; i < est.size(); ++i) {
      EXPECT_NEAR(cresta[i].first, pk(i), 1e-3);
      EXPECT_NEAR(cresta[i].second, est[i][4], 1e-3);
      EXPECT_NEAR(pie[i].second, est[i][5], 1e-3);
    }
    const auto extremos = de_tipo(v, "LINE", "HORMIGON ALZADO MURO");
    ASSERT_EQ(extremos.size(), 2u);
    EXPECT_NEAR(extremos[1].real("10"), pk(est.size() - 1), 1e-3);
    EXPECT_NEAR(extremos[1].real("21"), est.back()[5], 1e-3);

    // Labels: a column of six under every station more than 0.75 from the one before, and under
    // the last one. The first wall starts 0.733 before its first multiple of 5 and ends 0.733
    // after its last one: the second station has none, the last one has its column.
    const auto rotulos = de_tipo(v, "TEXT", "TEXTOS ALZADO MURO");
    std::map<std::string, std::vector<Entidad>> columnas;
    for (const Entidad& e : rotulos) {
      EXPECT_EQ(e.valor("50"), "270.00000");
      EXPECT_EQ(e.valor("62"), "2");
      EXPECT_EQ(e.valor("40"), "0.50000");
      columnas[fijo3(e.real("10"))].push_back(e);
    }
    std::set<std::string> esperadas;
    for (std::size_t i = 0; i < est.size(); ++i)
      if (i == 0 || i + 1 == est.size() || pk(i) - pk(i - 1) > 0.75 + 1e-6)
        esperadas.insert(fijo3(pk(i)));
    std::set<std::string> vistas;
    for (const auto& [x, c] : columnas) vistas.insert(x);
    EXPECT_EQ(vistas, esperadas);
    if (n == 1) {
      EXPECT_LT(est[1][0] - est[0][0], 0.75);
      EXPECT_LT(est.back()[0] - est[est.size() - 2][0], 0.75);
      EXPECT_EQ(vistas.count(fijo3(est[1][0])), 0u);
      EXPECT_EQ(vistas.count(fijo3(est.back()[0])), 1u);
    }
    const std::size_t ultima = est.size() - 1;
    const auto& col = columnas[fijo3(pk(ultima))];
    ASSERT_EQ(col.size(), 6u);
    const std::string valores[6] = {fijo3(pk(ultima)),      fijo3(cara[ultima][0]),
                                    fijo3(cara[ultima][1]), fijo3(est[ultima][4]),
                                    fijo3(est[ultima][5]),  fijo3(est[ultima][6])};
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(col[static_cast<std::size_t>(k)].valor("1"), valores[k]);
      EXPECT_NEAR(col[static_cast<std::size_t>(k)].real("20"), est[0][5] - 5.0 - k * 50.0 / 7.0,
                  1e-4);
    }

    // Plan: the earth face.
    const auto planta = de_tipo(v, "POLYLINE", "HORMIGON PLANTA MURO");
    ASSERT_EQ(planta.size(), 1u);
    EXPECT_EQ(de_tipo(v, "VERTEX", "HORMIGON PLANTA MURO").size(), cara.size());

    // Axes: the associated axis in the upper group's colour, 9 ticks on each axis (20 .. 180),
    // "0+100" at the second end of the tick at 100, both ends of each element marked.
    const auto asociados = de_tipo(v, "POLYLINE", "EJES REPLANTEO");
    ASSERT_EQ(asociados.size(), 1u);
    EXPECT_EQ(asociados[0].valor("62"), "4");
    EXPECT_EQ(de_tipo(v, "LINE", "EJES DE REPLANTEO").size(), 18u);
    const auto km = de_tipo(v, "TEXT", "TEXTOS EJES REPLANTEO");
    ASSERT_EQ(km.size(), 2u);
    const double x_km[2] = {2.0, 22.0}, y_km[2] = {100.0, 90.0};
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(km[k].valor("1"), "0+100");
      EXPECT_NEAR(km[k].real("10"), x_km[k], 1e-6);
      EXPECT_NEAR(km[k].real("20"), y_km[k], 1e-6);
      EXPECT_EQ(km[k].valor("50"), "360.00000");
      EXPECT_EQ(km[k].valor("40"), "1.50000");
      EXPECT_EQ(km[k].valor("62"), "5");
    }
    EXPECT_EQ(de_tipo(v, "LINE", "PUNTOS SINGULARES EJES PLANTA").size(), 4u);
    EXPECT_EQ(de_tipo(v, "CIRCLE", "PUNTOS SINGULARES EJES PLANTA").size(), 4u);
    EXPECT_EQ(de_tipo(v, "TEXT", "PUNTOS SINGULARES EJES PLANTA").size(), 4u);
  }
}

TEST_F(PruebaDxfMuro, ListadoQueFaltaDetieneLaEjecucion) {
  std::filesystem::remove(host("obra1M.LM2"));
  EXPECT_NE(detencion([&] { genera_dxf_muro(1, true, {}, {}, false, "Obra"); }), "");
}

// ---- The axes steps on their own ---------------------------------------------------------------

class PruebaEjesDxf : public PruebaConCarpeta {
 protected:
  std::vector<Entidad> dibujo(const std::function<void(TArchivoTexto&)>& dibuja) {
    TArchivoTexto f;
    f.asigna("ejes.dxf");
    EXPECT_TRUE(f.crea());
    dibuja(f);
    f.cierra();
    return entidades(lineas_host(host("ejes.dxf")), false);
  }
};

TEST(RotuloPk, KilometrosYMetrosConTresCifras) {
  const std::vector<std::pair<double, std::string>> casos = {
      {1009.0, "1+009"}, {1090.0, "1+090"}, {2000.0, "2+000"},
      {0.0, "0+000"},    {20.0, "0+020"},   {1999.9999999, "2+000"}};
  for (const auto& [pk, texto] : casos) EXPECT_EQ(rotulo_pk(pk), texto) << pk;
}

// Straight axes a metre long around 1009, 1090 and 2000, ticks and labels every metre: each
// gets its one labelled tick; the tick that would fall before the axis start is not drawn.
TEST_F(PruebaEjesDxf, MarcasDeReplanteoYRotulosDeKilometro) {
  static TEjesPlanta ejes;
  const double centros[3] = {1009.0, 1090.0, 2000.0};
  for (int k = 1; k <= 3; ++k) {
    eje_planta& e = ejes[k];
    e = eje_planta{};
    e.num_tramos = 1;
    e.pk_inicial = centros[k - 1] - 0.5;
    e.tramos[1].x_inicio = 10.0 * k;
    e.tramos[1].y_inicio = 0.0;
    e.tramos[1].x_fin = 10.0 * k + 1.0;  // eastwards: azimuth 100
    e.tramos[1].y_fin = 0.0;
    calcula_pk_elementos_eje(e);
  }
  datos_plano_general plano;
  plano.reales = {2.0, 1.0, 1.0, 0.25};
  int handle = 200000;
  const auto v =
      dibujo([&](TArchivoTexto& f) { dibuja_ejes_replanteo(f, 3, ejes, handle, plano, 6); });
  const auto marcas = de_tipo(v, "LINE", "EJES DE REPLANTEO");
  const auto rotulos = de_tipo(v, "TEXT", "TEXTOS EJES REPLANTEO");
  ASSERT_EQ(marcas.size(), 3u);
  ASSERT_EQ(rotulos.size(), 3u);
  const char* textos[3] = {"1+009", "1+090", "2+000"};
  for (int k = 0; k < 3; ++k) {
    // Across the eastward axis from 2 m left to 2 m right, 0.5 m after its start.
    const double x = 10.0 * (k + 1) + 0.5;
    EXPECT_NEAR(marcas[k].real("10"), x, 1e-9);
    EXPECT_NEAR(marcas[k].real("20"), 2.0, 1e-9);
    EXPECT_NEAR(marcas[k].real("21"), -2.0, 1e-9);
    EXPECT_EQ(rotulos[k].valor("1"), textos[k]);
    EXPECT_NEAR(rotulos[k].real("20"), -2.0, 1e-9);
    EXPECT_EQ(rotulos[k].valor("50"), "270.00000");
  }
  EXPECT_EQ(handle, 200006);
}

// The axes of the listing project: above a straight, an arc of radius 100 with an entry clothoid
// of A 50 and a straight; below a straight and an arc without clothoids, with an associated axis
// whose superelevation list does not cover every point.
TEST_F(PruebaEjesDxf, MarcasDeElementosYEjeAsociado) {
  copia_fixture("listados_ejes/obra.CPA");
  ArchivoDatos = sistema("obra.CPA");
  datos_plano_general plano;
  lee_datos_plano_general(plano);  // r1 1, r4 4, r7 7, r8 8, i4 4
  static TEjesPlanta sup, inf;
  int num_sup = 0, num_inf = 0;
  lee_ejes_planta_muros("**DEF_EJES_PLANTA_SUP", num_sup, sup);
  lee_ejes_planta_muros("**DEF_EJES_PLANTA_INF", num_inf, inf);
  calcula_pk_ejes(num_sup, sup);
  calcula_pk_ejes(num_inf, inf);

  int handle = 200000;
  auto v = dibujo(
      [&](TArchivoTexto& f) { dibuja_puntos_singulares_planta(f, num_sup, sup, handle, plano); });
  auto textos = de_tipo(v, "TEXT", "PUNTOS SINGULARES EJES PLANTA");
  std::vector<std::string> t;
  for (const Entidad& e : textos) t.push_back(e.valor("1"));
  // The A of the arc's entry clothoid at the straight's end and at the arc's start only.
  EXPECT_EQ(t, (std::vector<std::string>{"R = 0.00", "R = 0.00", "A = 50.00", "R = 100.00",
                                         "A = 50.00", "R = 100.00", "R = 0.00", "R = 0.00"}));
  // The eastward first straight: mark 7 m to the right, down to (1000, 1993); R 0.75 further
  // along the axis at the start; at the end R 4.75 back and A 0.75 on.
  const auto marcas = de_tipo(v, "LINE", "PUNTOS SINGULARES EJES PLANTA");
  ASSERT_EQ(marcas.size(), 6u);
  EXPECT_NEAR(marcas[0].real("11"), 1000.0, 1e-6);
  EXPECT_NEAR(marcas[0].real("21"), 1993.0, 1e-6);
  EXPECT_NEAR(textos[0].real("10"), 1000.75, 1e-6);
  EXPECT_NEAR(textos[0].real("20"), 1993.0, 1e-6);
  EXPECT_NEAR(textos[1].real("10"), 1045.25, 1e-6);
  EXPECT_NEAR(textos[2].real("10"), 1050.75, 1e-6);
  EXPECT_EQ(textos[0].valor("50"), "270.00000");
  EXPECT_EQ(de_tipo(v, "CIRCLE", "PUNTOS SINGULARES EJES PLANTA")[0].valor("40"), "8.00000");
  EXPECT_EQ(handle, 200000 + 6 * 2 + 8);

  v = dibujo(
      [&](TArchivoTexto& f) { dibuja_puntos_singulares_planta(f, num_inf, inf, handle, plano); });
  t.clear();
  for (const Entidad& e : de_tipo(v, "TEXT", "PUNTOS SINGULARES EJES PLANTA"))
    t.push_back(e.valor("1"));
  EXPECT_EQ(t, (std::vector<std::string>{"R = 0.00", "R = 0.00", "R = 20.00", "R = 20.00"}));

  // The associated axis of the lower group: one vertex per listed point with a level.
  v = dibujo([&](TArchivoTexto& f) { genera_ejes_asociados(f, sistema("obra"), "Obra", {}); });
  const auto listado = lineas_host(host("obraAI.11"));
  std::size_t con_cota = 0, sin_cota = 0;
  bool datos = false;
  for (const std::string& l : listado) {
    if (datos && !l.empty()) (l.find("-1000.000") == std::string::npos ? con_cota : sin_cota)++;
    datos = datos || l == "**DATOS_X_Y_Z";
  }
  EXPECT_GT(sin_cota, 0u);
  const auto polilineas = de_tipo(v, "POLYLINE", "EJES REPLANTEO");
  ASSERT_EQ(polilineas.size(), 1u);
  EXPECT_EQ(polilineas[0].valor("62"), "1");  // i1: the lower group
  // After every entity of the upper group's ticks, in the one axes counter.
  std::size_t antes = 0;
  while (antes < v.size() && v[antes].tipo != "POLYLINE") ++antes;
  EXPECT_EQ(polilineas[0].handle(), 200000 + static_cast<long long>(antes));
  EXPECT_EQ(de_tipo(v, "VERTEX", "EJES REPLANTEO").size(), con_cota);
  EXPECT_EQ(de_tipo(v, "SEQEND", "EJES REPLANTEO").size(), 1u);
}

}  // namespace
}  // namespace walls
