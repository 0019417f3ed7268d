// HTML and tab-separated pieces of grids: bytes, escaping, filters and classes.
//
// One small grid: four columns over a dataset of four records (Elemento, Oculto, Valor, Tipo);
// column 1 is hidden, column 3 names a field the dataset lacks. The expected pages and style sheet
// are stored fixtures (data/html, Windows-1252, CR LF) written from the page layout by hand; the
// colours are chosen so that a swap of red and blue changes the text. Each written page is also
// read by Python's own HTML parser, which must find the same rows, cells and classes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/tests/ayuda_pruebas.hpp"
#include "report/ventanas/html_rejillas.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"

namespace {

using ui::AlineacionTexto;

std::string lee_fixture(const std::string& nombre) {
  std::ifstream f(std::filesystem::path(DATOS_PRUEBA) / "html" / nombre, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class HtmlTablas : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    ds.FieldDefs.Add("Elemento", ui::TipoCampo::ftString);
    ds.FieldDefs.Add("Oculto", ui::TipoCampo::ftString);
    ds.FieldDefs.Add("Valor", ui::TipoCampo::ftString);
    ds.FieldDefs.Add("Tipo", ui::TipoCampo::ftInteger);
    ds.CreateDataSet();
    struct Fila {
      const char *elemento, *oculto, *valor;
      int tipo;
    };
    for (const Fila& f : {Fila{"Viga 1", "x", "a<b & c", 1}, Fila{"", "y", "", 2},
                          Fila{"Pilar", "z", "\u03C3 > 3", 1},
                          Fila{"Zapata  dos", "w", "7,5", 2}}) {
      ds.Append();
      ds.FieldByName("Elemento").SetAsString(f.elemento);
      ds.FieldByName("Oculto").SetAsString(f.oculto);
      ds.FieldByName("Valor").SetAsString(f.valor);
      ds.FieldByName("Tipo").SetAsInteger(f.tipo);
      ds.Post();
    }
    ds.SetRecNo(2);

    g.EnlazaConjunto(&ds);
    g.TitleFont.Name = "Tahoma";
    g.TitleFont.Size = 8;
    g.TitleFont.Color = ui::rgb(0x12, 0x34, 0x56);
    g.FixedColor = ui::clBtnFace;  // a system colour: written as its plain value

    ui::Columna& c0 = g.Columns.Add();
    c0.FieldName = "Elemento";
    c0.Width = 80;
    c0.Title.Alignment = AlineacionTexto::taCenter;
    c0.Font.Name = "Arial";
    c0.Font.Size = 9;
    c0.Font.Color = ui::clRed;
    ui::Columna& c1 = g.Columns.Add();
    c1.FieldName = "Oculto";
    c1.Visible = false;
    ui::Columna& c2 = g.Columns.Add();
    c2.FieldName = "Valor";
    c2.Title.Caption = "Valor < 5 & m\u00E1s";
    c2.Width = 60;
    c2.Title.Alignment = AlineacionTexto::taRightJustify;
    c2.Alignment = AlineacionTexto::taRightJustify;
    c2.Font.Name = "Courier New";
    c2.Font.Size = 10;
    c2.Font.Color = ui::rgb(0x12, 0x34, 0x56);
    c2.Color = ui::rgb(0xAA, 0xBB, 0xCC);
    ui::Columna& c3 = g.Columns.Add();
    c3.FieldName = "Falta";
    c3.Title.Caption = "Falta";
    c3.Width = 40;
    c3.Alignment = AlineacionTexto::taCenter;
    c3.Color = ui::clBtnFace;
  }

  // Python's HTML parser on a written page: its title, the style sheet's classes (inline or from
  // the linked file), then per row the row's class and each cell as class=text, with a non-breaking
  // blank shown as "_". Empty when the machine has no Python.
  std::vector<std::string> analiza(const std::string& pagina) {
    if (std::system("/usr/bin/python3 -c 'import html.parser' >/dev/null 2>&1") != 0) return {};
    std::ofstream(host("analiza.py")) << R"(import os, re, sys
from html.parser import HTMLParser
class P(HTMLParser):
    def __init__(s):
        super().__init__(convert_charrefs=True)
        s.filas = []; s.celda = None; s.titulo = ''; s.dentro = ''; s.estilo = ''; s.enlace = None
    def handle_starttag(s, tag, attrs):
        a = dict(attrs)
        if tag == 'tr': s.filas.append([a.get('class', '-')])
        elif tag in ('td', 'th'): s.celda = [a.get('class', tag), '']
        elif tag in ('title', 'style'): s.dentro = tag
        elif tag == 'link': s.enlace = a.get('href')
    def handle_endtag(s, tag):
        if tag in ('td', 'th'): s.filas[-1].append(s.celda[0] + '=' + s.celda[1]); s.celda = None
        else: s.dentro = ''
    def handle_data(s, d):
        if s.celda is not None: s.celda[1] += d
        elif s.dentro == 'title': s.titulo += d
        elif s.dentro == 'style': s.estilo += d
p = P()
p.feed(open(sys.argv[1], encoding='cp1252', newline='').read()); p.close()
estilo = p.estilo
if p.enlace:
    hoja = os.path.join(os.path.dirname(sys.argv[1]), p.enlace.replace('\\', '/'))
    estilo = open(hoja, encoding='cp1252').read()
out = ['TITLE ' + p.titulo.strip(), 'CSS ' + ' '.join(re.findall(r'^\.(\w+) \{', estilo, re.M))]
out += [' | '.join(f) for f in p.filas]
sys.stdout.buffer.write('\n'.join(out).replace('\xa0', '_').encode('utf-8'))
)";
    const std::string orden = "/usr/bin/python3 '" + host("analiza.py").string() + "' '" +
                              host(pagina).string() + "' > '" + host("analisis.txt").string() + "'";
    EXPECT_EQ(std::system(orden.c_str()), 0);
    std::vector<std::string> lineas;
    std::ifstream f(host("analisis.txt"));
    for (std::string l; std::getline(f, l);) lineas.push_back(l);
    return lineas;
  }

  ui::DataSet ds;
  ui::DBGrid g;
};

constexpr const char* kSinPython =
    "/usr/bin/python3 no está: la página no se lee con un analizador";

const std::vector<std::string> kFilasPython = {
    "- | Column0=Viga_1 | Column2=a<b_&_c | Column3=_",
    "- | Column0=_ | Column2=_ | Column3=_",
    "- | Column0=Pilar | Column2=\u03C3_>_3 | Column3=_",
    "- | Column0=Zapata__dos | Column2=7,5 | Column3=_",
};

TEST_F(HtmlTablas, PaginaConTitulosYEstiloEnLinea) {
  std::string estilo = "previo", tabla = "previa";
  convierte_dbgrid_a_html(g, estilo, tabla);
  escribe_pagina_html(sistema("Tabla.html"), "Secci\u00F3n & <tabla>", estilo, 1, tabla);
  EXPECT_EQ(lee_bytes("Tabla.html"), lee_fixture("pagina_titulos.html"));
  EXPECT_FALSE(std::filesystem::exists(host(kArchivoCssRejilla)));
  // The grid's own record and filter are as they were.
  EXPECT_EQ(ds.RecNo(), 2);
  EXPECT_FALSE(ds.Filtered());

  const std::vector<std::string> leido = analiza("Tabla.html");
  if (leido.empty()) GTEST_SKIP() << kSinPython;
  std::vector<std::string> esperado = {
      "TITLE Secci\u00F3n & <tabla>", "CSS Header Column0 Column2 Column3",
      "Header | th=Elemento | th=Valor_<_5_&_m\u00E1s | th=Falta"};
  esperado.insert(esperado.end(), kFilasPython.begin(), kFilasPython.end());
  EXPECT_EQ(leido, esperado);
}

TEST_F(HtmlTablas, SinTitulosNiLineasDeFilaYConFiltro) {
  g.Options.dgTitles = false;
  g.Options.dgRowLines = false;  // column lines alone: no border
  ds.SetFilter("Tipo = 1");
  ds.SetFiltered(true);
  ds.First();
  ds.Next();  // on "Pilar"
  std::string estilo, tabla;
  convierte_dbgrid_a_html(g, estilo, tabla);
  escribe_pagina_html(sistema("Filtrada.html"), "Filtrada", estilo, 1, tabla);
  EXPECT_EQ(lee_bytes("Filtrada.html"), lee_fixture("pagina_filtrada.html"));
  EXPECT_EQ(ds.FieldByName("Elemento").AsString(), "Pilar");
  EXPECT_EQ(ds.Filter(), "Tipo = 1");

  const std::vector<std::string> leido = analiza("Filtrada.html");
  if (leido.empty()) GTEST_SKIP() << kSinPython;
  EXPECT_EQ(leido, (std::vector<std::string>{"TITLE Filtrada", "CSS Header Column0 Column2 Column3",
                                              kFilasPython[0], kFilasPython[2]}));
}

TEST_F(HtmlTablas, EstiloEnArchivoAparteEnlazadoPorRutaRelativa) {
  std::string estilo, tabla;
  convierte_dbgrid_a_html(g, estilo, tabla);
  std::filesystem::create_directories(host("Memoria"));
  escribe_bytes("Memoria/QVStyleGrid.css", "viejo\r\n");
  escribe_pagina_html(sistema("Memoria\\Tabla.html"), "Secci\u00F3n & <tabla>", estilo, 0, tabla);
  EXPECT_EQ(lee_bytes("Memoria/Tabla.html"), lee_fixture("pagina_enlazada.html"));
  EXPECT_EQ(lee_bytes("Memoria/QVStyleGrid.css"), lee_fixture("QVStyleGrid.css"));

  // Any switch but 1 links the sheet.
  escribe_pagina_html(sistema("Memoria\\Otra.html"), "Secci\u00F3n & <tabla>", estilo, 7, tabla);
  EXPECT_EQ(lee_bytes("Memoria/Otra.html"), lee_fixture("pagina_enlazada.html"));

  const std::vector<std::string> leido = analiza("Memoria/Tabla.html");
  if (leido.empty()) GTEST_SKIP() << kSinPython;
  ASSERT_EQ(leido.size(), 7u);
  EXPECT_EQ(leido[1], "CSS Header Column0 Column2 Column3");  // read through the link
  EXPECT_EQ(leido[3], kFilasPython[0]);
}

TEST_F(HtmlTablas, PaginaQueNoSePuedeEscribir) {
  std::string estilo, tabla;
  convierte_dbgrid_a_html(g, estilo, tabla);
  try {
    escribe_pagina_html(sistema("NoHay\\Tabla.html"), "T", estilo, 1, tabla);
    FAIL() << "sin excepción";
  } catch (const ErrorES& e) {
    EXPECT_EQ(e.codigo(), 3);
  }
  EXPECT_THROW(escribe_pagina_html(sistema("NoHay\\Tabla.html"), "T", estilo, 0, tabla), ErrorES);
  EXPECT_TRUE(avisos().textos().empty());  // the caller tells the user
}

TEST_F(HtmlTablas, TextoSeparadoPorTabuladores) {
  g.Columns[3].Visible = false;
  ui::Cadenas texto = convierte_dbgrid_a_texto(g);
  EXPECT_EQ(texto.Text(),
            "Elemento\tValor < 5 & m\u00E1s\t\r\n"
            "Viga 1\ta<b & c\t\r\n"
            "\t\t\r\n"
            "Pilar\t\u03C3 > 3\t\r\n"
            "Zapata  dos\t7,5\t\r\n");
  EXPECT_EQ(ds.RecNo(), 2);

  g.Options.dgTitles = false;
  ds.SetFilter("Tipo = 2");
  ds.SetFiltered(true);
  EXPECT_EQ(convierte_dbgrid_a_texto(g).Text(), "\t\t\r\nZapata  dos\t7,5\t\r\n");

  // A visible column whose field is missing: the lookup by name fails.
  g.Columns[3].Visible = true;
  EXPECT_THROW(convierte_dbgrid_a_texto(g), ui::ErrorDatos);

  // A grid without a dataset: titles only.
  ui::DBGrid vacia;
  vacia.Columns.Add().Title.Caption = "A";
  EXPECT_EQ(convierte_dbgrid_a_texto(vacia).Text(), "A\t\r\n");
  std::string estilo, tabla;
  convierte_dbgrid_a_html(vacia, estilo, tabla);
  EXPECT_EQ(tabla,
            "<Table border=\"1\" cellspacing=\"0\" cellpadding=\"1\">\r\n"
            "<tr class=\"Header\"><th width=\"64\" Align=\"Left\">A</th></tr>\r\n</Table>\r\n");
}

}  // namespace
