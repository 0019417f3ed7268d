// Rows of the files kept as text: the twin girder's job file and the editor's plain text, both
// loaded into and saved from a memo's lines; the editor's rich text (RTF).

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/ruta.hpp"
#include "formatos/tests/ayuda_ida_vuelta.hpp"
#include "report/rtf.hpp"
#include "ui/cadenas.hpp"
#include "ui/texto_rico.hpp"

namespace ida_vuelta {

namespace {

// The memo's lines of the last reading.
ui::Cadenas LineasMemo;

Campos lee_lineas_memo(const std::string& archivo) {
  LineasMemo.Clear();
  if (!LineasMemo.LoadFromFile(archivo)) return {};
  Campos c;
  for (int i = 0; i < LineasMemo.Count(); ++i)
    anade_texto(c, "línea " + std::to_string(i + 1), LineasMemo[i]);
  return c;
}

void escribe_lineas_memo(const std::string& archivo) {
  ASSERT_TRUE(LineasMemo.SaveToFile(archivo)) << archivo;
}

// The editor's default attributes, in which the runs without attributes of their own are written.
ui::Fuente fuente_editor() {
  ui::Fuente f;
  f.Name = "Courier New";
  return f;
}

ui::DocumentoTexto DocumentoLeido;

std::string bytes_archivo(const std::string& archivo) {
  std::ifstream f(ruta_host(archivo), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

void escribe_rtf_editor(const std::string& archivo, const ui::DocumentoTexto& d) {
  std::ofstream f(ruta_host(archivo), std::ios::binary | std::ios::trunc);
  const std::string bytes = report::escribe_rtf(d, fuente_editor());
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every paragraph's format and every character's attributes (a run's own, or the editor's
// default ones), run by run with the runs' texts.
Campos campos_documento(const ui::DocumentoTexto& d) {
  Campos c;
  const ui::Fuente defecto = fuente_editor();
  for (int p = 0; p < d.numero_parrafos(); ++p) {
    const ui::ParrafoTexto& par = d.parrafo(p);
    const std::string np = "párrafo " + std::to_string(p + 1) + " ";
    anade(c, np + "alineación", static_cast<int>(par.formato.Alignment));
    anade(c, np + "sangría primera", par.formato.FirstIndent);
    anade(c, np + "sangría izquierda", par.formato.LeftIndent);
    anade(c, np + "sangría derecha", par.formato.RightIndent);
    anade(c, np + "viñeta", par.formato.Numbering ? 1 : 0);
    anade_texto(c, np + "texto", par.texto());
    // Runs are compared through the attributes of their characters, so that two neighbouring
    // runs of equal attributes count as one.
    int caracter = 0;
    for (const ui::TramoTexto& t : par.tramos) {
      const ui::Fuente f = t.fuente.value_or(defecto);
      const std::string nt = np + "desde " + std::to_string(caracter) + " ";
      anade_texto(c, nt + "fuente", f.Name);
      anade(c, nt + "tamaño", f.Size);
      anade(c, nt + "color", f.Color);
      anade(c, nt + "negrita", f.Bold);
      anade(c, nt + "cursiva", f.Italic);
      anade(c, nt + "subrayado", f.Underline);
      anade(c, nt + "tachado", f.StrikeOut);
      caracter += ui::ParrafoTexto{{t}, {}}.longitud();
    }
  }
  return c;
}

Campos lee_rtf_editor(const std::string& archivo) {
  DocumentoLeido = report::lee_rtf(bytes_archivo(archivo));
  return campos_documento(DocumentoLeido);
}

// A text as the editor makes one: a plain paragraph in the default attributes, bold and coloured
// runs, sizes, a centred paragraph with indents, a bullet, accents, a tab, braces and a backslash.
ui::DocumentoTexto documento_editor_ejemplo() {
  ui::Fuente negrita = fuente_editor();
  negrita.Bold = true;
  negrita.Size = 12;
  ui::Fuente roja = fuente_editor();
  roja.Name = "Arial";
  roja.Color = 0x0000FF;
  roja.Italic = roja.Underline = true;
  ui::Fuente tachada = fuente_editor();
  tachada.StrikeOut = true;
  tachada.Size = 10;
  std::vector<ui::ParrafoTexto> p(4);
  p[0].tramos = {{"Reacciones en apoyos (kN)", std::nullopt}};
  p[1].tramos = {{"Apoyo 1:\t", negrita}, {"12.50 ", std::nullopt}, {"máx. {ELU}", roja}};
  p[1].formato.Alignment = ui::AlineacionTexto::taCenter;
  p[1].formato.FirstIndent = 10;
  p[1].formato.LeftIndent = 20;
  p[1].formato.RightIndent = 5;
  p[2].tramos = {{"Ruta C:\\Obra\\Reacciones.txt", tachada}};
  p[2].formato.Numbering = true;
  p[3].tramos = {{"Total ≥ 25.01 ñ €", std::nullopt}};
  p[3].formato.Alignment = ui::AlineacionTexto::taRightJustify;
  return ui::DocumentoTexto::de_parrafos(p);
}

const RegistroFilasIdaVuelta registro_filas_textos({
    Fila{.nombre = "ObraBijacena",
         .clase = "datos de la obra de bijácena (.RUd), en el memo de su ventana",
         .archivo = "viaducto.RUd",
         .origen = "data/ejemplos/bijacena/viaducto.RUd",
         .lee = lee_lineas_memo,
         .escribe = escribe_lineas_memo},
    Fila{.nombre = "TextoEditor",
         .clase = "texto sin formato del editor (.txt)",
         .archivo = "Reacciones.txt",
         .origen = "data/ejemplos/editor/Reacciones.txt",
         .lee = lee_lineas_memo,
         .escribe = escribe_lineas_memo},
    Fila{.nombre = "TextoRicoEditor",
         .clase = "texto con formato del editor (.rtf)",
         .archivo = "Reacciones.rtf",
         .produce =
             [](const std::string& a) { escribe_rtf_editor(a, documento_editor_ejemplo()); },
         .lee = lee_rtf_editor,
         .escribe = [](const std::string& a) { escribe_rtf_editor(a, DocumentoLeido); },
         .esperado = [] { return campos_documento(documento_editor_ejemplo()); }},
});

}  // namespace

}  // namespace ida_vuelta
