// The report document (.docx) from a fixture tree: three title levels and an annex, a text file
// with a form feed, a JPEG twice, an SVG, an HTML page, a spreadsheet and an excluded leaf. The
// package is read back by libzip (its parts), by python's XML parser (every part) and by
// python-docx (paragraphs and styles in tree order, sections, page sizes, header and footer);
// LibreOffice converts it to PDF where the machine has it. The small rules the writers use are
// checked in report/tests/prueba_documento_memoria.cpp.

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "common/ruta.hpp"
#include "report/documento_memoria.hpp"
#include "report/estilos_memoria.hpp"
#include "report/paquete_docx.hpp"
#include "report/ventanas/arbol_memoria.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace {

using report::TFrArbolMemoria;

const std::string kPython = "/usr/bin/python3";

// Reads a .docx back: every XML part through the XML parser ("XMLMAL|part|error" for a part that
// does not parse), then with python-docx the non-empty paragraphs ("P|style|text", tabs as \t,
// the text of links included), the paragraphs of text boxes ("C|text"),
// the sections ("S|width|height|orientation|left|right|top|bottom|columns|header linked", cm with
// two decimals) and the last section's header and footer ("H|..." and "F|...", paragraphs joined
// by "/").
constexpr const char* kLector = R"(
import sys, zipfile, xml.dom.minidom
ruta = sys.argv[1]
with zipfile.ZipFile(ruta) as z:
    for n in z.namelist():
        if n.endswith('.xml') or n.endswith('.rels'):
            try:
                xml.dom.minidom.parseString(z.read(n))
            except Exception as e:
                print('XMLMAL|%s|%s' % (n, e))
try:
    import docx
    from docx.oxml.ns import qn
except ImportError:
    print('SINDOCX')
    sys.exit(0)
d = docx.Document(ruta)
t = lambda s: s.replace('\t', '\\t')
def texto(p):  # the paragraph's text, links included
    return ''.join(e.text if e.tag == qn('w:t') else '\t' for e in p.xpath(
        './w:r/w:t | ./w:r/w:tab | ./w:hyperlink/w:r/w:t | ./w:hyperlink/w:r/w:tab'))
for p in d.paragraphs:
    if texto(p._p).strip():
        print('P|%s|%s' % (p.style.name, t(texto(p._p))))
for p in d.element.body.xpath('.//w:txbxContent/w:p'):
    print('C|' + texto(p))
for s in d.sections:
    cols = s._sectPr.find(qn('w:cols'))
    print('S|%.2f|%.2f|%d|%.2f|%.2f|%.2f|%.2f|%s|%s' % (s.page_width.cm, s.page_height.cm,
          s.orientation, s.left_margin.cm, s.right_margin.cm, s.top_margin.cm, s.bottom_margin.cm,
          cols.get(qn('w:num')) if cols is not None else None, s.header.is_linked_to_previous))
u = d.sections[-1]
if not u.header.is_linked_to_previous:
    print('H|' + '/'.join(t(texto(p._p)) for p in u.header.paragraphs))
    print('F|' + '/'.join(t(texto(p._p)) for p in u.footer.paragraphs))
)";

class DocumentoMemoria : public PruebaUi {
 protected:
  void SetUp() override {
    PruebaUi::SetUp();
    report::fija_fecha_memoria(5, 3, 2025);
    reinicia_estilos_memoria();
    std::filesystem::create_directories(host("Memoria"));
    f.CodigoDocumento = "MC-01";
    f.TituloMemoria = "Memoria de cálculo";
    f.TipoProyecto = "Proyecto de construcción";
    f.Subtitulo = "Puente sobre el río";
    f.AnejoYMemoria = "Anejo nº 5";
    f.Edicion = "1";
    f.Preparado = "A. P.";
    f.Comprobado = "B. C.";
    f.Aprobado = "C. A.";
    f.TextoEncabezado = "Puente sobre el río";
  }
  void TearDown() override {
    ui::instala_servicio_imagenes(nullptr);
    report::reinicia_fecha_memoria();
    PruebaUi::TearDown();
  }

  static std::string dato(const std::string& nombre) {
    return ruta_sistema(std::filesystem::path(DATOS_PRUEBA) / "documento" / nombre);
  }

  // The fixture tree (see the head of the file).
  void construye_arbol() {
    f.AnadeApartado({"Cálculos", "Tablero", "Flexión"}, dato("tabla.html"), 0, "");
    f.AnadeApartado({"Cálculos", "Tablero", ""}, dato("foto.jpg"), 0, "Vista del tablero");
    f.AnadeApartado({"Cálculos", "Tablero", ""}, dato("excluido.txt"), 0, "");
    f.AnadeApartado({"Cálculos", "", ""}, dato("listado.txt"), 0, "");
    f.AnadeApartado({"Pilas", "Alzados", ""}, dato("foto.jpg"), 0, "Alzado de pila");
    f.AnadeApartado({"Pilas", "Alzados", ""}, dato("mediciones.xls"), 0, "");
    f.AnadeApartado({"Anejo de cálculo", "", ""}, dato("grafico.svg"), 0, "Momentos");
    // Annex titles are made by hand in the tree; the leaf is switched off.
    report::TInfo* anejo = TFrArbolMemoria::Info(f.BuscaNodo("Anejo de cálculo"));
    ASSERT_NE(anejo, nullptr);
    anejo->Clase = anejo->Estilo = 4;
    ui::TreeNode* excluido = f.BuscaNodo("excluido.txt");
    excluido->StateIndex = report::EstadoExcluido;
    f.PropagaEstadoArriba(excluido);  // its titles are partly included, and written
    // A picture at the root: its caption in the normal style, without a number.
    f.AnadeApartado({"", "", ""}, dato("foto.jpg"), 1, "Situación");
  }

  std::string documento() const { return sistema("Memoria") + "\\MC-01.docx"; }

  void genera(unsigned char portada, unsigned char indice) {
    f.GeneraDocumento(sistema(), portada, dato("Estilos_Memoria_RUD.ini"), 1, indice);
  }

  // The names of the zip's entries, through libzip.
  std::set<std::string> partes_zip() const {
    int error = 0;
    zip_t* z = zip_open(host("Memoria/MC-01.docx").c_str(), ZIP_RDONLY, &error);
    EXPECT_NE(z, nullptr);
    std::set<std::string> r;
    if (z == nullptr) return r;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
      r.insert(zip_get_name(z, static_cast<zip_uint64_t>(i), 0));
    zip_discard(z);
    return r;
  }

  // The reader's lines for the document (empty when python is missing).
  std::vector<std::string> lee_con_python() {
    if (!std::filesystem::exists(kPython)) return {};
    std::ofstream(host("lector.py")) << kLector;
    const std::string orden = kPython + " '" + host("lector.py").string() + "' '" +
                              host("Memoria/MC-01.docx").string() + "' > '" +
                              host("salida.txt").string() + "' 2>&1";
    EXPECT_EQ(std::system(orden.c_str()), 0) << lee_bytes("salida.txt");
    std::vector<std::string> lineas;
    std::ifstream s(host("salida.txt"));
    for (std::string l; std::getline(s, l);) lineas.push_back(l);
    return lineas;
  }
  static std::vector<std::string> que_empiezan(const std::vector<std::string>& l, const std::string& p) {
    std::vector<std::string> r;
    for (const std::string& x : l)
      if (x.rfind(p, 0) == 0) r.push_back(x);
    return r;
  }

  // The numbers the list paragraphs show, with their text.
  std::vector<std::string> numeros() const {
    std::vector<std::string> r;
    for (const report::BloqueDocx& b : f.Documento->cuerpo.bloques())
      if (!b.parrafo.etiqueta.empty()) r.push_back(b.parrafo.etiqueta + " " + b.parrafo.texto);
    return r;
  }

  TFrArbolMemoria f;
};

// The body paragraphs of the fixture tree as python-docx reads them, in tree order.
const std::vector<std::string> kCuerpo = {
    "P|ST_TITULO_1|Cálculos",
    "P|ST_TITULO_2|Tablero",
    "P|ST_TITULO_3|Flexión",
    "P|ST_FIGURAS_3|Vista del tablero",
    "P|ST_CUERPO|Resultados del tablero",
    "P|ST_CUERPO|Sección   Momento",
    "P|ST_CUERPO|1         12.50",
    "P|ST_CUERPO|Página 2",
    "P|ST_CUERPO|2         8.75",
    "P|ST_TITULO_1|Pilas",
    "P|ST_TITULO_2|Alzados",
    "P|ST_FIGURAS_3|Alzado de pila",
    "P|ST_CUERPO|mediciones.xls",
    "P|ST_ANEJO_1|Anejo de cálculo",
    "P|ST_FIG_ANE_2|Momentos",
    "P|Normal|Situación",
};

TEST_F(DocumentoMemoria, A4ConPortadaIndiceEncabezadoYPie) {
  construye_arbol();
  genera(1, 1);

  // Told, then opened through the desktop's services.
  ASSERT_FALSE(registro.avisos().empty());
  // The user reads where it went in the host's form.
  EXPECT_EQ(registro.avisos().back(),
            "Memoria generada y guardada en :\r\n" + ruta_pantalla(documento()));
  const auto abiertos = registro.de_clase(ui::ClasePedido::AbreDocumento);
  ASSERT_EQ(abiertos.size(), 1u);
  EXPECT_EQ(abiertos[0].texto, documento());

  const std::set<std::string> partes = partes_zip();
  for (const char* p :
       {"[Content_Types].xml", "_rels/.rels", "word/document.xml", "word/_rels/document.xml.rels",
        "word/styles.xml", "word/numbering.xml", "word/settings.xml", "word/header1.xml",
        "word/footer1.xml", "word/media/imagen1.jpeg", "word/media/imagen2.jpeg",
        "word/media/imagen3.svg", "word/media/imagen4.png", "word/media/imagen5.jpeg",
        "word/trozo1.html", "docProps/core.xml"})
    EXPECT_TRUE(partes.count(p)) << p;
  EXPECT_EQ(partes.size(), 16u);
  EXPECT_EQ(TFrArbolMemoria::Estado(f.BuscaNodo("Tablero")), report::EstadoParcial);

  // Level-1 titles and annexes start a page; nothing else does.
  for (const report::BloqueDocx& b : f.Documento->cuerpo.bloques())
    EXPECT_EQ(b.parrafo.salto_pagina_antes,
              b.parrafo.estilo == "ST_TITULO_1" || b.parrafo.estilo == "ST_ANEJO_1")
        << b.parrafo.texto;

  // Numbers by construction: titles restart under a new chapter, captions count per chapter and
  // section, annexes have their own list.
  EXPECT_EQ(numeros(), (std::vector<std::string>{"1 Cálculos", "1.1 Tablero", "1.1.1 Flexión",
                                                  "Figura 1.1.1- Vista del tablero", "2 Pilas",
                                                  "2.1 Alzados", "Figura 2.1.1- Alzado de pila",
                                                  "A1 Anejo de cálculo", "Figura A1.1- Momentos"}));
  // The HTML page goes in as UTF-8 with its mark; the tree's Windows-1252 page is decoded.
  const std::string html = f.Documento->paquete().contenido("word/trozo1.html");
  EXPECT_EQ(html.rfind("\xEF\xBB\xBF<!DOCTYPE", 0), 0u);
  EXPECT_NE(html.find("Sección"), std::string::npos);
  const std::string ajustes = f.Documento->paquete().contenido("word/settings.xml");
  EXPECT_NE(ajustes.find("<w:updateFields w:val=\"true\"/>"), std::string::npos);
  const std::string cuerpo = f.Documento->paquete().contenido("word/document.xml");
  EXPECT_NE(cuerpo.find("TOC \\o &quot;1-3&quot; \\h \\z \\u"), std::string::npos);
  EXPECT_NE(cuerpo.find("<w:t xml:space=\"preserve\">Edición nº: 1</w:t>"), std::string::npos);
  EXPECT_NE(cuerpo.find("svgBlip"), std::string::npos);
  EXPECT_EQ(cuerpo.find("Este texto no debe salir"), std::string::npos);

  const std::vector<std::string> l = lee_con_python();
  if (l.empty()) GTEST_SKIP() << "no hay " << kPython << ": el paquete no se lee con python";
  EXPECT_TRUE(que_empiezan(l, "XMLMAL").empty()) << que_empiezan(l, "XMLMAL")[0];
  if (std::count(l.begin(), l.end(), "SINDOCX"))
    GTEST_SKIP() << "python3-docx no está instalado: no se lee el documento";

  std::vector<std::string> esperados = {
      "P|ST_SUBTITULO_MEMORIA|Puente sobre el río",
      "P|ST_TIPO_PROYECTO|Proyecto de construcción",
      "P|ST_TITULO_MEMORIA|Memoria de cálculo",
      "P|ST_ANEJOYMEMORIA|Anejo nº 5",
      "P|ST_FECHA_Y_LOGO|5 de  marzo  de 2025",
      "P|ST_FECHA_Y_LOGO|Ingeniería de Estructuras  Proyectos y Cálculo",
      "P|ST_CUERPO|ÍNDICE",
      "P|toc 1|1\\tCálculos\\t",
      "P|toc 2|1.1\\tTablero\\t",
      "P|toc 3|1.1.1\\tFlexión\\t",
      "P|toc 1|2\\tPilas\\t",
      "P|toc 2|2.1\\tAlzados\\t",
      "P|toc 1|A1\\tAnejo de cálculo\\t",
  };
  esperados.insert(esperados.end(), kCuerpo.begin(), kCuerpo.end());
  EXPECT_EQ(que_empiezan(l, "P|"), esperados);
  EXPECT_EQ(que_empiezan(l, "C|"),
            (std::vector<std::string>{"C|Documento: MC-01", "C|Edición nº: 1", "C|Preparado: A. P.",
                                      "C|Comprobado: B. C.", "C|Aprobado: C. A."}));
  EXPECT_EQ(que_empiezan(l, "S|"),
            (std::vector<std::string>{"S|21.00|29.70|0|4.75|2.00|3.00|3.00|None|True",
                                      "S|21.00|29.70|0|5.50|2.00|2.50|3.00|None|False"}));
  EXPECT_EQ(que_empiezan(l, "H|"), (std::vector<std::string>{"H|Puente sobre el río\\t1\\1"}));
  EXPECT_EQ(que_empiezan(l, "F|"),
            (std::vector<std::string>{
                "F|Doc. : MC-01\\tIngeniería de Estructuras  Proyectos y Cálculo/Fecha: 5/03/2025/"}));
}

TEST_F(DocumentoMemoria, A3SinPortadaNiIndiceEnDosColumnasTrasUnSaltoDeColumna) {
  // Where the desktop draws the SVG chart, its drawing is the picture's raster fallback.
  struct Dibujante : ui::ServicioImagenes {
    bool guarda(const ui::Dibujo& d, const std::filesystem::path& a, ui::FormatoImagen) override {
      base = d.base ? d.base->formato : ui::FormatoImagen::Ninguno;
      ancho = d.ancho, alto = d.alto;
      std::ofstream(a, std::ios::binary) << png;
      return true;
    }
    const std::string png{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x02\0\0\0\x01\x08\x02\0\0\0", 29};
    ui::FormatoImagen base = ui::FormatoImagen::Ninguno;
    int ancho = 0, alto = 0;
  } dibujante;
  ui::instala_servicio_imagenes(&dibujante);
  construye_arbol();
  f.TamanoPagina = "A3";
  f.SinMarca = 1;
  genera(0, 0);
  EXPECT_EQ(dibujante.base, ui::FormatoImagen::SVG);
  EXPECT_EQ(dibujante.ancho, 300);
  EXPECT_EQ(dibujante.alto, 150);
  EXPECT_EQ(f.Documento->paquete().contenido("word/media/imagen4.png"), dibujante.png);

  const std::set<std::string> partes = partes_zip();
  EXPECT_TRUE(partes.count("word/header1.xml"));
  const std::string cuerpo = f.Documento->paquete().contenido("word/document.xml");
  // The column break opens the body; no text box, no contents, no fields to update.
  EXPECT_EQ(cuerpo.find("<w:body><w:p><w:r><w:br w:type=\"column\"/></w:r></w:p>"),
            cuerpo.find("<w:body>"));
  EXPECT_EQ(cuerpo.find("txbxContent"), std::string::npos);
  EXPECT_EQ(cuerpo.find("TOC "), std::string::npos);
  EXPECT_EQ(f.Documento->paquete().contenido("word/settings.xml").find("updateFields"),
            std::string::npos);
  // Two columns spaced by the body's left margin (5.5 cm): 14.5 cm each here, 14 cm with the
  // default margins (6 and 2 cm).
  EXPECT_NE(cuerpo.find("<w:cols w:num=\"2\" w:space=\"3118\"/>"), std::string::npos);
  ASSERT_EQ(f.Documento->secciones.size(), 1u);
  EXPECT_NEAR(f.Documento->secciones[0].ancho_columna(), 14.5, 1e-9);

  const std::vector<std::string> l = lee_con_python();
  if (l.empty() || std::count(l.begin(), l.end(), "SINDOCX"))
    GTEST_SKIP() << "no hay python3 con python3-docx: el documento no se lee";
  EXPECT_TRUE(que_empiezan(l, "XMLMAL").empty());
  EXPECT_EQ(que_empiezan(l, "P|"), kCuerpo);
  EXPECT_EQ(que_empiezan(l, "S|"),
            (std::vector<std::string>{"S|42.00|29.70|1|5.50|2.00|2.50|3.00|2|False"}));
  // Without the company mark the footer keeps the code and the date.
  EXPECT_EQ(que_empiezan(l, "F|"),
            (std::vector<std::string>{"F|Doc. : MC-01\\t/Fecha: 5/03/2025/"}));
}

TEST_F(DocumentoMemoria, EstilosYNumeracionesDelDocumento) {
  // A size that is not a whole number: the fixed set replaces every style read.
  escribe_bytes("malo.ini", "[ST_TITULO_MEMORIA]\r\nTama\xF1o=doce\r\n");
  f.GeneraDocumento(sistema(), 0, sistema("malo.ini"), 0, 0);
  const report::DocumentoDocx& d = *f.Documento;
  EXPECT_EQ(f.EstiloWord(8), "ST_LISTADO");
  EXPECT_EQ(f.EstiloWord(0), "Normal");
  const report::EstiloDocx* listado = d.estilo("ST_LISTADO");
  ASSERT_NE(listado, nullptr);
  EXPECT_EQ(listado->letra.fuente, "Courier New");
  EXPECT_EQ(listado->letra.tamano, 6);
  EXPECT_EQ(*listado->sangria_izq, -3.0);
  // Base styles by the records, and each numbered style linked to its level.
  struct Caso {
    const char* estilo;
    const char* base;
    int lista, nivel;
  };
  const Caso casos[] = {{"ST_TITULO_1", "Heading1", 1, 0},   {"ST_TITULO_3", "Heading3", 1, 2},
                        {"ST_FIGURAS_2", "Heading7", 1, 4},  {"ST_FIG_ANE_4", "Heading9", 2, 6},
                        {"ST_ANEJO_2", "Heading2", 2, 1},    {"ST_TDC_3", "TOC3", 0, 0},
                        {"ST_CUERPO", "Normal", 0, 0}};
  for (const Caso& c : casos) {
    const report::EstiloDocx* e = d.estilo(c.estilo);
    ASSERT_NE(e, nullptr) << c.estilo;
    EXPECT_EQ(e->basado_en, c.base) << c.estilo;
    EXPECT_EQ(e->lista, c.lista) << c.estilo;
    EXPECT_EQ(e->nivel_lista, c.nivel) << c.estilo;
  }
  int nuestros = 0;
  for (const report::EstiloDocx& e : d.estilos) nuestros += e.actualiza;
  EXPECT_EQ(nuestros, 28);  // "Normal" included
  ASSERT_EQ(d.listas.size(), 2u);
  EXPECT_EQ(d.listas[0].nombre, "TM_TITULO");
  EXPECT_EQ(d.listas[0].niveles[3].texto, "Figura %1-");
  EXPECT_EQ(d.listas[1].niveles[3].texto, "Figura A%4-");
  EXPECT_EQ(d.listas[1].niveles[6].reinicia, 3);
  const std::string numeracion = d.paquete().contenido("word/numbering.xml");
  EXPECT_NE(numeracion.find("<w:lvl w:ilvl=\"4\"><w:start w:val=\"1\"/><w:numFmt w:val=\"decimal\"/>"
                            "<w:lvlRestart w:val=\"1\"/><w:pStyle w:val=\"ST_FIGURAS_2\"/>"
                            "<w:suff w:val=\"tab\"/><w:lvlText w:val=\"Figura %1.%5-\"/>"
                            "<w:lvlJc w:val=\"left\"/><w:pPr><w:ind w:left=\"1134\" "
                            "w:hanging=\"1134\"/></w:pPr></w:lvl>"),
            std::string::npos);
  // An empty tree still makes a complete document: one section with the body margins.
  ASSERT_EQ(d.secciones.size(), 1u);
  EXPECT_EQ(d.secciones[0].izq, 6.0);
}

TEST_F(DocumentoMemoria, PiezasQueNoSePuedenLeer) {
  // A text file that can't be opened writes nothing; a spreadsheet that is missing is told and
  // skipped; both let the document be saved.
  f.AnadeApartado({"Datos", "", ""}, sistema("falta.txt"), 0, "");
  f.AnadeApartado({"Datos", "", ""}, sistema("falta.xls"), 0, "");
  genera(0, 0);
  ASSERT_EQ(registro.avisos().size(), 2u);
  EXPECT_EQ(registro.avisos()[0],
            "No se ha podido abrir el archivo :\r\n\"" + sistema("falta.xls") + "\"");
  EXPECT_TRUE(std::filesystem::exists(host("Memoria/MC-01.docx")));

  // A missing picture ends the generation with its file error: nothing saved, nothing opened.
  std::filesystem::remove(host("Memoria/MC-01.docx"));
  registro.limpia();
  f.AnadeApartado({"Datos", "", ""}, sistema("falta.jpg"), 0, "");
  EXPECT_THROW(genera(0, 0), ErrorES);
  EXPECT_FALSE(std::filesystem::exists(host("Memoria/MC-01.docx")));
  EXPECT_TRUE(registro.de_clase(ui::ClasePedido::AbreDocumento).empty());

  // Without the "Memoria" folder the package can't be written: path not found.
  std::filesystem::remove_all(host("Memoria"));
  f.BuscaNodo("falta.jpg")->StateIndex = report::EstadoExcluido;
  try {
    genera(0, 0);
    ADD_FAILURE() << "se esperaba un error de E/S";
  } catch (const ErrorES& e) {
    EXPECT_EQ(e.codigo(), 3);
    EXPECT_EQ(e.archivo(), documento());
  }
}

// Needs LibreOffice: a suite of its own, which CTest lists as skipped where it is not installed.
class DocumentoMemoriaPdf : public DocumentoMemoria {};

TEST_F(DocumentoMemoriaPdf, LibreOfficeLoConvierteEnPdf) {
  std::string soffice;
  for (const char* p : {"/usr/bin/soffice", "/usr/bin/libreoffice", "/usr/local/bin/soffice"})
    if (soffice.empty() && std::filesystem::exists(p)) soffice = p;
  if (soffice.empty()) GTEST_SKIP() << "LibreOffice no está instalado: no se convierte a PDF";
  construye_arbol();
  genera(1, 1);
  const std::string orden = soffice + " --headless --convert-to pdf --outdir '" +
                            host("pdf").string() + "' '" + host("Memoria/MC-01.docx").string() +
                            "' >/dev/null 2>&1";
  EXPECT_EQ(std::system(orden.c_str()), 0);
  EXPECT_GT(std::filesystem::file_size(host("pdf/MC-01.pdf")), 1000u);
}

}  // namespace
