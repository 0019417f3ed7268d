// The result tables in the older layout: translation of the envelope texts (head, records,
// envelope over the girders, messages) and the reader of one line of the interaction listing.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridges/twin_girder/kalmor2_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_resultados_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_secciones_bj.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/listados.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"

namespace {

// The blank-separated fields of a line.
std::vector<std::string> km2_campos(const std::string& linea) {
  std::vector<std::string> v;
  std::size_t p = 0;
  while ((p = linea.find_first_not_of(' ', p)) != std::string::npos) {
    const std::size_t q = linea.find(' ', p);
    v.push_back(linea.substr(p, q == std::string::npos ? std::string::npos : q - p));
    p = q;
  }
  return v;
}

class km2_Estado : public SalidaEstado {
 public:
  void muestra_estado(const std::string& texto) override { textos.push_back(texto); }
  std::vector<std::string> textos;
};

class Kalmor2BJ : public PruebaSeccionesBJ {
 protected:
  void SetUp() override {
    PruebaSeccionesBJ::SetUp();
    escribe_obra();  // 2 girders, 1 span of 4 divisions
  }
  std::filesystem::path k4p() const { return host("k4/obra.K4P"); }
  std::string texto_my() const { return sistema("k4") + "/obra.K4P/OUT/My_ELU.txt"; }
  std::vector<std::string> tabla(int componente) const {
    return lineas_texto("k4/ZIR.$SG/obratab.$KM/!GTELU.00" + std::to_string(componente));
  }
  void escribe_my(const std::vector<BloqueKm4BJ>& bloques) const {
    escribe_texto_km4_bj(k4p() / "OUT" / "My_ELU.txt", texto_bloques_km4_bj(bloques));
  }
};

// The record of element e read back from its seven lines against what the fixture expects.
void km2_compara_registro(const std::vector<std::string>& t, int e, const RegistroKm2BJ& r) {
  SCOPED_TRACE("elemento " + std::to_string(e));
  const std::size_t i = 7 * e + 6 - 1;  // line 7e + 6, from 0
  ASSERT_LT(i + 6, t.size());
  const auto fila = [&](const std::string& l, std::size_t desde, const FuerzasKm4BJ& esperado) {
    const std::vector<std::string> c = km2_campos(l);
    ASSERT_EQ(c.size(), desde + 6) << l;
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(std::stod(c[desde + k]), esperado[k], 5e-4) << l;
  };
  const auto seccion = [&](std::size_t j, double x, const FuerzasKm4BJ& min,
                           const FuerzasKm4BJ& max, int dmin, int dmax) {
    const std::vector<std::string> c = km2_campos(t[j]);
    ASSERT_GE(c.size(), 2u);
    EXPECT_EQ(c[0], std::to_string(e));
    EXPECT_NEAR(std::stod(c[1]), x, 5e-4);
    fila(t[j], 2, min);
    fila(t[j + 1], 0, max);
    EXPECT_EQ(km2_campos(t[j + 2]),
              (std::vector<std::string>{".", "Min:", std::to_string(dmin), "Max:",
                                        std::to_string(dmax)}));
  };
  seccion(i, r.x_ini, r.min_ini, r.max_ini, r.dec_min_ini, r.dec_max_ini);
  seccion(i + 3, r.x_fin, r.min_fin, r.max_fin, r.dec_min_fin, r.dec_max_fin);
  EXPECT_EQ(t[i + 6], ".");
}

TEST_F(Kalmor2BJ, traduce_la_envolvente_sobre_las_vigas_y_se_lee_por_lineas) {
  DatosResultadosBJ d;  // 3 sections a bar: the end section is the last group of the block
  escribe_envolventes_km4_bj(k4p(), d);
  // Girder 1 holds the least Vy of element 2's start MIN row; girder 2 the rest of the row.
  std::vector<BloqueKm4BJ> my = bloques_envolvente_km4_bj(d, 5);
  for (BloqueKm4BJ& b : my)
    if (b.barra == barra_km4_bj(1, 2)) b.secciones.front().min[1] = -999.0;
  escribe_my(my);
  km2_Estado estado;

  traduce_envolvente_km2(5, "tab", "GTELU", "ELU", 1, 4, &estado);
  traduce_envolvente_km2(3, "tab", "GTELU", "ELU", 1, 4, &estado);

  EXPECT_EQ(estado.textos, (std::vector<std::string>{
                               "Traduciendo a Kalmor 2 el archivo " + ruta_pantalla(texto_my()),
                               "Traduciendo a Kalmor 2 el archivo " +
                                   ruta_pantalla(sistema("k4") + "/obra.K4P/OUT/Vz_ELU.txt")}));
  for (int c : {5, 3}) {
    SCOPED_TRACE("componente " + std::to_string(c));
    const std::vector<std::string> t = tabla(c);
    ASSERT_EQ(t.size(), 12u + 7u * 4u);
    for (int e : {1, 2, 4}) {
      RegistroKm2BJ r = registro_km2_esperado_bj(d, c, e);
      if (c == 5 && e == 2) r.min_ini[1] = -99.9;
      km2_compara_registro(t, e, r);
    }
  }
  // The fixture's rows differ between girders and combinations: the table is not one girder's.
  const RegistroKm2BJ r = registro_km2_esperado_bj(d, 5, 2);
  EXPECT_LT(r.min_ini[4], 0.0);
  EXPECT_GT(r.max_fin[4], 0.0);
  EXPECT_EQ(r.dec_min_ini, 12);
}

TEST_F(Kalmor2BJ, cabeza_de_doce_lineas_y_registro_byte_a_byte) {
  // One element, two sections: a force of -1234.5 kN, one of 1000000 kN (wider than its field)
  // and a decisive field without "/".
  SeccionKm4BJ s0;
  s0.x = 0.0;
  s0.min = {-1234.5, 0.0, 10.0, 0.0, -20000.0, 1000000.0};
  s0.max = {1, 2, 3, 4, 5, 6};
  s0.dec_min = "ELU/7";
  s0.dec_max = "ELU";
  SeccionKm4BJ s1;
  s1.x = 10.0;
  s1.dec_min = "ELU/12";
  s1.dec_max = "ELU/3";
  escribe_my({{barra_km4_bj(1, 1), {s0, s1}}, {barra_km4_bj(2, 1), {s0, s1}}});

  traduce_envolvente_km2(5, "tab", "GTELU", "ELU", 1, 0);  // no element: the head alone
  const std::vector<std::string> cabeza = {
      "     " + LineaOrganizacion,
      "     Zizizodu RAp|Módulo DIdOD - Cálculo de Estructuras mixtas bijácenas",
      "                 |ED 2.81 - 12.11.2009 - ",
      "",
      "",
      "ENVOLVENTE para < My > (y valores concomitantes)",
      "(1. línea: MIN., 2. línea: MAX., 3. línea: Envolvente decisiva)",
      "",
      "Barra  Distancia        N        Vy        Vz        Mx        My        Mz",
      "          [m]       [t]       [t]       [t]      [tm]      [tm]      [tm] ",
      std::string(73, '-'),
      ""};
  EXPECT_EQ(tabla(5), cabeza);

  traduce_envolvente_km2(5, "tab", "GTELU", "ELU", 1, 1);  // again: the table is overwritten
  std::vector<std::string> esperado = cabeza;
  const std::string ceros = "    0.000     0.000     0.000     0.000     0.000     0.000 ";
  esperado.insert(
      esperado.end(),
      {"    1   0.000  -123.450     0.000     1.000     0.000 -2000.000 100000.000 ",
       "                  0.100     0.200     0.300     0.400     0.500     0.600 ",
       ".             Min:  7                        Max:  0", "    1  10.000 " + ceros,
       "              " + ceros, ".             Min: 12                        Max:  3", "."});
  EXPECT_EQ(tabla(5), esperado);
  // Written in Windows-1252.
  EXPECT_NE(lee_bytes("k4/ZIR.$SG/obratab.$KM/!GTELU.005").find("(1. l\xEDnea: MIN."),
            std::string::npos);
}

TEST_F(Kalmor2BJ, cada_componente_lee_su_texto_y_titula_su_tabla) {
  struct Caso {
    int componente;
    const char* texto;
    const char* titulo;
  };
  const Caso casos[] = {{1, "Nx_ELU.txt", "ENVOLVENTE para < N  > (y valores concomitantes)"},
                        {4, "Tx_ELU.txt", "ENVOLVENTE para < Mx > (y valores concomitantes)"}};
  DatosResultadosBJ d;
  d.vigas = 2;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    escribe_texto_km4_bj(k4p() / "OUT" / c.texto,
                         texto_bloques_km4_bj(bloques_envolvente_km4_bj(d, c.componente)));
    traduce_envolvente_km2(c.componente, "svf", "GSV", "ELU", 1, 4);
    const std::vector<std::string> t =
        lineas_texto("k4/ZIR.$SG/obrasvf.$KM/!GSV.00" + std::to_string(c.componente));
    ASSERT_EQ(t.size(), 12u + 28u);
    EXPECT_EQ(t[5], c.titulo);
    km2_compara_registro(t, 3, registro_km2_esperado_bj(d, c.componente, 3));
  }
}

// Replaces field k of line `desplazamiento` of the block of `barra` (k > 0 counted from the
// start, k <= 0 from the end: 0 the last) by `nuevo`; an empty `nuevo` removes the block's lines.
std::string km2_altera(std::string texto, int barra, int desplazamiento, int k,
                       const std::string& nuevo) {
  std::vector<std::string> l;
  std::size_t p = 0;
  for (std::size_t q; (q = texto.find("\r\n", p)) != std::string::npos; p = q + 2)
    l.push_back(texto.substr(p, q - p));
  std::size_t i = 0;
  while (l[i].find(" " + std::to_string(barra) + " ") == std::string::npos) ++i;
  if (nuevo.empty()) {
    while (!l[i].empty()) l.erase(l.begin() + static_cast<long>(i));
  } else {
    std::vector<std::string> c = km2_campos(l[i + desplazamiento]);
    c[k > 0 ? k - 1 : c.size() - 1 + k] = nuevo;
    std::string s;
    for (const std::string& x : c) s += " " + x;
    l[i + desplazamiento] = s;
  }
  std::string r;
  for (const std::string& x : l) r += x + "\r\n";
  return r;
}

TEST_F(Kalmor2BJ, un_valor_mal_escrito_o_una_barra_ausente_detienen_con_su_mensaje) {
  struct Caso {
    int desplazamiento, campo;
    const char* nuevo;
    const char* mensaje;  // before " en archivo <text> en barra 102003"
  };
  const Caso casos[] = {
      {0, -6, "x", "Error al leer valor de Distancia"},
      {0, 0, "1.2.3", "Error al leer valor de momento Mz"},
      {0, 2, "ELU/x", "Error al leer valor de Envolvente decisiva"},
      {1, -1, "-", "Error al leer valor de momento My"},
      {6, -3, "?", "Error al leer valor de cortante Vz"},  // the third section ends the bar
      {7, -5, "n", "Error al leer valor de axil Nx"},
  };
  DatosResultadosBJ d;
  const std::string bueno = texto_bloques_km4_bj(bloques_envolvente_km4_bj(d, 5));
  const int b = barra_km4_bj(2, 3);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    escribe_texto_km4_bj(k4p() / "OUT" / "My_ELU.txt",
                         km2_altera(bueno, b, c.desplazamiento, c.campo, c.nuevo));
    EXPECT_EQ(detencion([] { traduce_envolvente_km2(5, "tab", "GTELU", "ELU", 1, 4); }),
              std::string(c.mensaje) + " en archivo " + ruta_pantalla(texto_my()) + " en barra 102003");
  }
  // A bar missing from the text is reported, never read from another line.
  escribe_texto_km4_bj(k4p() / "OUT" / "My_ELU.txt", km2_altera(bueno, b, 0, 0, ""));
  EXPECT_EQ(detencion([] { traduce_envolvente_km2(5, "tab", "GTELU", "ELU", 1, 4); }),
            "No se encuentra la barra 102003 en " + ruta_pantalla(texto_my()));
  // A missing text: the opening message, then the I/O error ends the step; the head stays.
  std::filesystem::remove(k4p() / "OUT" / "My_ELU.txt");
  avisos_registrados().limpia();
  EXPECT_THROW(traduce_envolvente_km2(5, "tab", "GTELU", "ELU", 1, 4), ErrorES);
  EXPECT_EQ(ultimo_aviso(), "Error 2 (no existe el fichero) en la apertura del fichero " +
                                ruta_pantalla(texto_my()));
  EXPECT_EQ(tabla(5).size(), 12u);
}

TEST_F(Kalmor2BJ, lee_linea_itr_toma_seis_valores_desde_el_campo_de_su_ranura) {
  struct Caso {
    int ranura, division, destino, primer_valor;  // primer_valor: the number in the first field used
  };
  // Fields hold 1, 2, 3 ... in order.
  const std::string linea = "  1 2 3 4 5 6 7 8 9 10";
  const Caso casos[] = {{2, 1, 2, 1}, {8, 5, 8, 1}, {1, 1, 1, 3}, {5, 2, 5, 3},
                        {5, 1, 5, 4}, {5, 11, 5, 4}, {0, 3, 1, 4}};
  for (const Caso& c : casos) {
    SCOPED_TRACE("ranura " + std::to_string(c.ranura) + " division " +
                 std::to_string(c.division));
    RegistroInteraccionBJ r;
    lee_linea_itr(linea, c.ranura, c.division, r);
    const double v = c.primer_valor;
    // The third and fourth fields change places.
    EXPECT_EQ(r[c.destino][1], v);
    EXPECT_EQ(r[c.destino][2], v + 1);
    EXPECT_EQ(r[c.destino][3], v + 3);
    EXPECT_EQ(r[c.destino][4], v + 2);
    EXPECT_EQ(r[c.destino][5], v + 4);
    EXPECT_EQ(r[c.destino][6], v + 5);
  }
  RegistroInteraccionBJ r;
  for (const char* mala : {"1 2 3 x 5 6", "1 2 3 4 5"})
    EXPECT_EQ(detencion([&] { lee_linea_itr(mala, 2, 1, r); }),
              "Error al leer de archivo " + ruta_pantalla(BaseObra + ".ITR"))
        << mala;
  EXPECT_EQ(obten_signo_bj(-0.0), 0);
  EXPECT_EQ(obten_signo_bj(-1e-300), -1);
  EXPECT_EQ(obten_signo_bj(3.0), 1);
}

}  // namespace
