#include "desktop/servicios_qt.hpp"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QFontDatabase>
#include <QFontDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QTextDocument>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

#include "common/ruta.hpp"
#include "desktop/conversion_qt.hpp"
#include "desktop/dibujo_qt.hpp"
#include "desktop/escritorio.hpp"
#include "desktop/ventana_qt.hpp"
#include "ui/aplicacion.hpp"

namespace escritorio {

namespace {

// The screen in step with the model before a dialog takes over.
void prepara_dialogo() {
  if (Escritorio* e = escritorio_actual()) e->pasa();
}

// The window a dialog belongs to: the active form's, or the dialog a nested one opens over.
QWidget* padre_dialogo() {
  Escritorio* e = escritorio_actual();
  if (ui::Application().dialogo_servicio_abierto()) {
    if (QWidget* m = QApplication::activeModalWidget()) return m;
  } else if (e != nullptr) {
    if (QWidget* w = e->ventana_activa()) return w;
  }
  return QApplication::activeWindow();
}

// A dialog on screen over the middle of the window it belongs to (of the screen when it belongs to
// none), kept whole on that screen. Placed by the suite itself: where no window manager places
// dialogs, Qt leaves that to one, and they would open at the screen's top-left corner.
template <class Dialogo>
class Centrado : public Dialogo {
 public:
  using Dialogo::Dialogo;

 protected:
  void showEvent(QShowEvent* e) override {
    Dialogo::showEvent(e);
    centra_sobre(*this, this->parentWidget());
  }
};

// A dialog of the services on screen, from its creation to the end of its loop (see
// Escritorio::abre_dialogo).
class DialogoEnCurso {
 public:
  DialogoEnCurso() {
    if (Escritorio* e = escritorio_actual())
      e->abre_dialogo();
    else
      ui::Application().abre_dialogo_servicio();
  }
  ~DialogoEnCurso() { termina(); }
  DialogoEnCurso(const DialogoEnCurso&) = delete;
  DialogoEnCurso& operator=(const DialogoEnCurso&) = delete;
  void termina() {
    if (terminado_) return;
    terminado_ = true;
    if (Escritorio* e = escritorio_actual())
      e->cierra_dialogo();
    else
      ui::Application().cierra_dialogo_servicio();
  }

 private:
  bool terminado_ = false;
};

QString titulo_aplicacion() { return qs(ui::Application().Title); }

// Room that a title bar takes besides its text: the window's icon and its buttons.
constexpr int kMargenBarraTitulo = 120;

// A message box at least as wide as its title needs, as the system's boxes were: a short text
// does not leave the title cut.
void ensancha_para_titulo(QMessageBox& caja) {
  auto* rejilla = qobject_cast<QGridLayout*>(caja.layout());
  if (rejilla == nullptr) return;
  QFont fuente = QApplication::font();
  fuente.setBold(true);  // title bars usually write in bold
  const int ancho = QFontMetrics(fuente).horizontalAdvance(caja.windowTitle()) + kMargenBarraTitulo;
  rejilla->addItem(new QSpacerItem(ancho, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                   rejilla->rowCount(), 0, 1, rejilla->columnCount());
}

struct BotonDialogo {
  ui::BotonesMensaje bit;
  QMessageBox::StandardButton qt;
  const char* texto;
};
constexpr BotonDialogo kBotones[] = {
    {ui::mbYes, QMessageBox::Yes, "&Sí"},
    {ui::mbNo, QMessageBox::No, "&No"},
    {ui::mbOK, QMessageBox::Ok, "Aceptar"},
    {ui::mbCancel, QMessageBox::Cancel, "Cancelar"},
    {ui::mbAbort, QMessageBox::Abort, "&Anular"},
    {ui::mbRetry, QMessageBox::Retry, "&Reintentar"},
    {ui::mbIgnore, QMessageBox::Ignore, "&Omitir"},
    {ui::mbAll, QMessageBox::YesToAll, "&Todo"},
};

int muestra_caja(const QString& titulo, const QString& texto, ui::BotonesMensaje botones,
                 ui::TipoMensaje icono, int por_defecto) {
  prepara_dialogo();
  if (botones == 0) botones = ui::mbOK;
  QWidget* padre = padre_dialogo();
  DialogoEnCurso en_curso;
  Centrado<QMessageBox> caja(padre);
  caja.setWindowTitle(titulo);
  caja.setText(texto);
  switch (icono) {
    case ui::TipoMensaje::mtWarning:
      caja.setIcon(QMessageBox::Warning);
      break;
    case ui::TipoMensaje::mtError:
      caja.setIcon(QMessageBox::Critical);
      break;
    case ui::TipoMensaje::mtInformation:
      caja.setIcon(QMessageBox::Information);
      break;
    case ui::TipoMensaje::mtConfirmation:
      caja.setIcon(QMessageBox::Question);
      break;
    case ui::TipoMensaje::mtCustom:
      caja.setIcon(QMessageBox::NoIcon);
      break;
  }
  if (por_defecto == ui::mrNone) por_defecto = ui::boton_por_defecto(botones);
  const int al_cancelar = ui::resultado_cancelar(botones);
  for (const BotonDialogo& b : kBotones) {
    if ((botones & b.bit) == 0) continue;
    QPushButton* p = caja.addButton(b.qt);
    p->setText(QString::fromUtf8(b.texto));
    const int r = ui::resultado_boton(b.bit);
    if (r == por_defecto) caja.setDefaultButton(p);
    if (r == al_cancelar) caja.setEscapeButton(p);
  }
  ensancha_para_titulo(caja);
  caja.exec();
  en_curso.termina();
  QAbstractButton* pulsado = caja.clickedButton();
  if (pulsado == nullptr) return al_cancelar;
  const QMessageBox::StandardButton s = caja.standardButton(pulsado);
  for (const BotonDialogo& b : kBotones)
    if (b.qt == s) return ui::resultado_boton(b.bit);
  return al_cancelar;
}

QString titulo_tipo(ui::TipoMensaje t, ui::BotonesMensaje botones) {
  const std::string titulo = ui::titulo_dialogo_mensaje(t, botones);
  if (!titulo.empty()) return qs(titulo);
  return titulo_aplicacion();
}

std::vector<std::string> dialogo_archivos(const ui::OpcionesArchivo& o, bool guardar) {
  const PartesDialogo partes = partes_dialogo(o, carpeta_actual());
  prepara_dialogo();
  QWidget* padre = padre_dialogo();
  DialogoEnCurso en_curso;
  Centrado<QFileDialog> d(padre);
  d.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(guardar    ? QFileDialog::AnyFile
                : o.varios ? QFileDialog::ExistingFiles
                           : QFileDialog::ExistingFile);
  if (!o.titulo.empty()) d.setWindowTitle(qs(o.titulo));
  d.setDirectory(ruta_qt(partes.carpeta));
  if (!partes.filtros.isEmpty()) {
    d.setNameFilters(partes.filtros);
    d.selectNameFilter(partes.filtros[partes.filtro_elegido]);
  }
  if (!o.extension_defecto.empty()) d.setDefaultSuffix(qs(o.extension_defecto));
  // The question before replacing a file is the services' own (Servicios::dialogo_guardar), which
  // finds the file under any letter case and with the extension the name will get.
  if (guardar) d.setOption(QFileDialog::DontConfirmOverwrite);
  if (!partes.archivo.isEmpty()) d.selectFile(partes.archivo);
  const bool aceptado = d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty();
  en_curso.termina();
  std::vector<std::string> elegidos;
  if (aceptado)
    for (const QString& a : d.selectedFiles()) elegidos.push_back(ruta_ui(a));
  return elegidos;
}

std::optional<std::string> dialogo_archivo(const ui::OpcionesArchivo& o, bool guardar) {
  ui::OpcionesArchivo uno = o;
  uno.varios = false;
  const std::vector<std::string> elegidos = dialogo_archivos(uno, guardar);
  if (elegidos.empty()) return std::nullopt;
  return elegidos.front();
}

}  // namespace

PartesDialogo partes_dialogo(const ui::OpcionesArchivo& o, const std::string& carpeta_actual) {
  PartesDialogo r;
  // The name proposed: its folder, if it has one, is where the dialog opens (before the initial
  // folder, as the system's dialog did); the rest is a name to propose or a mask.
  std::string nombre = o.nombre;
  std::string carpeta_nombre;
  if (const auto barra = nombre.find_last_of('\\'); barra != std::string::npos) {
    carpeta_nombre = barra == 0 ? "\\" : nombre.substr(0, barra);
    nombre.erase(0, barra + 1);
  }
  r.carpeta = !carpeta_nombre.empty() ? carpeta_nombre
              : !o.carpeta_inicial.empty() ? o.carpeta_inicial
                                           : carpeta_actual;
  r.filtros = filtros_qt(o.filtro);
  const bool mascara = nombre.find_first_of("*?") != std::string::npos;
  if (r.filtros.isEmpty() && mascara) {
    // Without filters the mask proposed is what the list shows.
    r.filtros = filtros_qt(nombre + "|" + nombre);
  }
  if (!r.filtros.isEmpty())
    r.filtro_elegido = std::clamp(o.indice_filtro, 1, static_cast<int>(r.filtros.size())) - 1;
  if (!mascara) r.archivo = qs(nombre);
  return r;
}

QStringList filtros_qt(const std::string& filtro) {
  QStringList r;
  const QStringList partes = qs(filtro).split('|');
  for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
    QString texto = partes[i].trimmed();
    QStringList mascaras;
    for (QString m : partes[i + 1].split(';', Qt::SkipEmptyParts)) {
      m = m.trimmed();
      if (m == "*.*") m = "*";
      for (const QString& v : {m, m.toLower(), m.toUpper()})
        if (!mascaras.contains(v)) mascaras << v;
    }
    // The masks in parentheses replace those the text shows, if any.
    static const QRegularExpression parentesis(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    texto.remove(parentesis);
    if (texto.isEmpty()) texto = partes[i + 1];
    r << texto + " (" + mascaras.join(' ') + ")";
  }
  return r;
}

QPrinter& impresora_qt() {
  static QPrinter impresora(QPrinter::HighResolution);
  return impresora;
}

void prepara_impresion(QPrinter& impresora, const QString& nombre) {
  impresora.setDocName(nombre);
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    QString n = nombre;
    n.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(ruta_qt(carpeta_actual() + "\\" + ss(n) + ".pdf"));
  }
}

bool imprime_documento(QTextDocument& documento, const QString& nombre) {
  QPrinter& impresora = impresora_qt();
  prepara_impresion(impresora, nombre);
  documento.print(&impresora);
  return impresora.printerState() != QPrinter::Error;
}

// ------------------------------------------------------------------------------------------------

void ServiciosQt::mensaje(const std::string& texto) {
  muestra_caja(titulo_aplicacion(), qs(texto), ui::mbOK, ui::TipoMensaje::mtCustom, ui::mrOk);
}

void ServiciosQt::error_ok(const std::string& texto) {
  muestra_caja(QStringLiteral("Error"), qs(texto), ui::mbOK, ui::TipoMensaje::mtError, ui::mrOk);
}

void ServiciosQt::procesa_mensajes_pendientes() {
  if (Escritorio* e = escritorio_actual()) e->procesa_mensajes();
}

int ServiciosQt::caja_mensaje(const std::string& titulo, const std::string& texto,
                              ui::BotonesMensaje botones, ui::TipoMensaje icono, int por_defecto) {
  return muestra_caja(titulo.empty() ? titulo_aplicacion() : qs(titulo), qs(texto), botones, icono,
                      por_defecto);
}

int ServiciosQt::dialogo_mensaje(const std::string& texto, ui::TipoMensaje tipo,
                                 ui::BotonesMensaje botones) {
  return muestra_caja(titulo_tipo(tipo, botones), qs(texto), botones, tipo, ui::mrNone);
}

std::optional<std::string> ServiciosQt::dialogo_abrir(const ui::OpcionesArchivo& o) {
  return dialogo_archivo(o, false);
}

std::vector<std::string> ServiciosQt::dialogo_abrir_varios(const ui::OpcionesArchivo& o) {
  return dialogo_archivos(o, false);
}

std::optional<std::string> ServiciosQt::pide_archivo_guardar(const ui::OpcionesArchivo& o) {
  return dialogo_archivo(o, true);
}

std::optional<std::string> ServiciosQt::entrada(const std::string& titulo,
                                                const std::string& indicacion,
                                                const std::string& valor) {
  prepara_dialogo();
  QWidget* padre = padre_dialogo();
  DialogoEnCurso en_curso;
  Centrado<QInputDialog> d(padre);
  d.setWindowTitle(qs(titulo));
  d.setLabelText(qs(indicacion));
  d.setInputMode(QInputDialog::TextInput);
  d.setTextEchoMode(QLineEdit::Normal);
  d.setTextValue(qs(valor));
  const bool ok = d.exec() == QDialog::Accepted;
  en_curso.termina();
  if (!ok) return std::nullopt;
  return ss(d.textValue());
}

void ServiciosQt::copia_texto(const std::string& texto) {
  if (QClipboard* c = QApplication::clipboard()) c->setText(qs(texto));
}

std::string ServiciosQt::texto_portapapeles() {
  QClipboard* c = QApplication::clipboard();
  return c != nullptr ? ss(c->text()) : std::string();
}

void ServiciosQt::copia_figura(const ui::Figura& figura) {
  if (figura.dibujo) ui::servicio_imagenes().copia_al_portapapeles(*figura.dibujo, figura.formato);
}

namespace {

// A dialog over the current printer (set-up or print): true when the user confirmed it.
template <class Dialogo>
bool dialogo_impresora() {
  prepara_dialogo();
  QPrinter& impresora = impresora_qt();
  prepara_impresion(impresora, impresora.docName());
  QWidget* padre = padre_dialogo();
  DialogoEnCurso en_curso;
  Centrado<Dialogo> d(&impresora, padre);
  const bool aceptado = d.exec() == QDialog::Accepted;
  en_curso.termina();
  return aceptado;
}

// A font in points, as the font dialog and text printing work: the designs' default size when
// it has none.
QFont fuente_puntos(const ui::Fuente& f) {
  QFont q = fuente_qt(f);
  q.setPointSize(f.Size > 0 ? f.Size : ui::Fuente{}.Size);
  return q;
}

}  // namespace

bool ServiciosQt::configura_impresora() { return dialogo_impresora<QPageSetupDialog>(); }

bool ServiciosQt::imprime(const ui::Figura& figura) {
  if (!figura.dibujo) return false;
  const ui::Dibujo& d = *figura.dibujo;
  if (d.ancho <= 0 || d.alto <= 0) return false;
  QPrinter& impresora = impresora_qt();
  prepara_impresion(impresora, qs(figura.titulo.empty() ? std::string("imagen") : figura.titulo));
  QPainter p;
  if (!p.begin(&impresora)) return false;
  // The picture as large as the page allows, keeping its proportions.
  const QRectF pagina = impresora.pageLayout().paintRectPixels(impresora.resolution());
  QSizeF t(d.ancho, d.alto);
  t.scale(pagina.size(), Qt::KeepAspectRatio);
  p.scale(t.width() / d.ancho, t.height() / d.alto);
  pinta_dibujo(p, d);
  return p.end();
}

bool ServiciosQt::abre_documento(const std::string& archivo, const std::string&) {
  const QString a = qs(archivo);
  static const QRegularExpression esquema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:[^\\\\]"));
  const QUrl url = esquema.match(a).hasMatch() ? QUrl(a) : QUrl::fromLocalFile(ruta_qt(archivo));
  return QDesktopServices::openUrl(url);
}

void ServiciosQt::pitido() { QApplication::beep(); }

bool ServiciosQt::dialogo_imprimir() { return dialogo_impresora<QPrintDialog>(); }

std::optional<ui::Fuente> ServiciosQt::dialogo_fuente(const ui::Fuente& inicial) {
  prepara_dialogo();
  QWidget* padre = padre_dialogo();
  DialogoEnCurso en_curso;
  // The dialog works in points.
  const QFont q = fuente_puntos(inicial);
  Centrado<QFontDialog> d(q, padre);
  const bool ok = d.exec() == QDialog::Accepted;
  en_curso.termina();
  if (!ok) return std::nullopt;
  const QFont elegida = d.selectedFont();
  ui::Fuente r = inicial;
  // A family that stands for the font asked for keeps the font's own name.
  if (elegida.family() != familia_qt(inicial.Name)) r.Name = ss(elegida.family());
  if (elegida.pointSize() > 0) r.Size = elegida.pointSize();
  r.Bold = elegida.bold();
  r.Italic = elegida.italic();
  r.Underline = elegida.underline();
  r.StrikeOut = elegida.strikeOut();
  return r;
}

bool ServiciosQt::imprime_texto(const std::vector<std::string>& lineas, const ui::Fuente& fuente,
                                const std::string& titulo) {
  QTextDocument documento;
  documento.setDefaultFont(fuente_puntos(fuente));
  QString texto;
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    if (i > 0) texto += '\n';
    texto += qs(lineas[i]);
  }
  documento.setPlainText(texto);
  return imprime_documento(documento, qs(titulo.empty() ? std::string("texto") : titulo));
}

std::vector<std::string> ServiciosQt::fuentes_pantalla() {
  QStringList familias = QFontDatabase::families();
  familias.sort(Qt::CaseInsensitive);
  std::vector<std::string> r;
  r.reserve(static_cast<std::size_t>(familias.size()));
  for (const QString& f : familias) r.push_back(ss(f));
  return r;
}

}  // namespace escritorio
