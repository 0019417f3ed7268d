#pragma once
// The services with Qt: message boxes, file and input dialogs, the clipboard, the printer (a PDF
// file in the current folder where the machine has no printer), opening documents with the
// desktop's programs, the beep.

#include <QString>
#include <QStringList>
#include <string>

#include "ui/servicios.hpp"

class QPrinter;
class QTextDocument;

namespace escritorio {

class ServiciosQt : public ui::Servicios {
 public:
  void mensaje(const std::string& texto) override;
  void error_ok(const std::string& texto) override;
  void procesa_mensajes_pendientes() override;
  int caja_mensaje(const std::string& titulo, const std::string& texto, ui::BotonesMensaje botones,
                   ui::TipoMensaje icono, int por_defecto) override;
  int dialogo_mensaje(const std::string& texto, ui::TipoMensaje tipo,
                      ui::BotonesMensaje botones) override;
  std::optional<std::string> dialogo_abrir(const ui::OpcionesArchivo& opciones) override;
  std::vector<std::string> dialogo_abrir_varios(const ui::OpcionesArchivo& opciones) override;
  std::optional<std::string> pide_archivo_guardar(const ui::OpcionesArchivo& opciones) override;
  std::optional<std::string> entrada(const std::string& titulo, const std::string& indicacion,
                                     const std::string& valor) override;
  void copia_texto(const std::string& texto) override;
  std::string texto_portapapeles() override;
  void copia_figura(const ui::Figura& figura) override;
  bool configura_impresora() override;
  bool imprime(const ui::Figura& figura) override;
  bool abre_documento(const std::string& archivo, const std::string& verbo = "open") override;
  void pitido() override;
  bool dialogo_imprimir() override;
  std::optional<ui::Fuente> dialogo_fuente(const ui::Fuente& inicial) override;
  bool imprime_texto(const std::vector<std::string>& lineas, const ui::Fuente& fuente,
                     const std::string& titulo) override;
  std::vector<std::string> fuentes_pantalla() override;
};

// The filters of a file dialog in Qt's form, from the original's "Text|masks|Text|masks" form:
// each description keeps its text and gets its masks in parentheses (separated by blanks, each
// also in upper and lower case, "*.*" as "*").
QStringList filtros_qt(const std::string& filtro);

// What a file dialog shows first: the folder it opens in (system form), its filters in Qt's form
// with the one selected (from 0), and the name it proposes ("" for none). The folder is the one
// of the name proposed when that has one, else the initial folder, else the current folder; a
// mask proposed without filters ("*.sec") becomes the only filter.
struct PartesDialogo {
  std::string carpeta;
  QStringList filtros;
  int filtro_elegido = 0;
  QString archivo;
};
PartesDialogo partes_dialogo(const ui::OpcionesArchivo& opciones,
                             const std::string& carpeta_actual);

// The printer of the suite, and its preparation for a job: the document's name, and a PDF file
// in the current folder as the output when the machine has no printer.
QPrinter& impresora_qt();
void prepara_impresion(QPrinter& impresora, const QString& nombre);
// Prints a document on the suite's printer as a job of that name; false when the printer failed.
bool imprime_documento(QTextDocument& documento, const QString& nombre);

}  // namespace escritorio
