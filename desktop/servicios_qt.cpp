#include "desktop/servicios_qt.hpp"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPageSetupDialog>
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
#include "ui/aplicacion.hpp"

namespace escritorio {

namespace {

// The screen in step with the model before a dialog takes over.
void prepara_dialogo() {
  if (Escritorio* e = escritorio_actual()) e->pasa();
}

QWidget* padre_dialogo() { return QApplication::activeWindow(); }

QString titulo_aplicacion() { return qs(ui::Application().Title); }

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
  QMessageBox caja(padre_dialogo());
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
  caja.exec();
  QAbstractButton* pulsado = caja.clickedButton();
  if (pulsado == nullptr) return al_cancelar;
  const QMessageBox::StandardButton s = caja.standardButton(pulsado);
  for (const BotonDialogo& b : kBotones)
    if (b.qt == s) return ui::resultado_boton(b.bit);
  return al_cancelar;
}

QString titulo_tipo(ui::TipoMensaje t) {
  switch (t) {
    case ui::TipoMensaje::mtWarning:
      return QStringLiteral("Advertencia");
    case ui::TipoMensaje::mtError:
      return QStringLiteral("Error");
    case ui::TipoMensaje::mtInformation:
      return QString::fromUtf8("Información");
    case ui::TipoMensaje::mtConfirmation:
      return QStringLiteral("Confirmar");
    case ui::TipoMensaje::mtCustom:
      break;
  }
  return titulo_aplicacion();
}

std::optional<std::string> dialogo_archivo(const ui::OpcionesArchivo& o, bool guardar) {
  prepara_dialogo();
  QFileDialog d(padre_dialogo());
  d.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!o.titulo.empty()) d.setWindowTitle(qs(o.titulo));
  const std::string carpeta = o.carpeta_inicial.empty() ? carpeta_actual() : o.carpeta_inicial;
  d.setDirectory(ruta_qt(carpeta));
  const QStringList filtros = filtros_qt(o.filtro);
  if (!filtros.isEmpty()) {
    d.setNameFilters(filtros);
    const int i = std::clamp(o.indice_filtro, 1, static_cast<int>(filtros.size())) - 1;
    d.selectNameFilter(filtros[i]);
  }
  if (!o.extension_defecto.empty()) d.setDefaultSuffix(qs(o.extension_defecto));
  if (!o.nombre.empty() && o.nombre.find_first_of("*?") == std::string::npos) {
    // A name with a folder is taken as it is; a bare name lies in the initial folder.
    d.selectFile(qs(o.nombre).contains('\\') ? ruta_qt(o.nombre) : qs(o.nombre));
  }
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  return ruta_ui(d.selectedFiles().front());
}

}  // namespace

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
  return muestra_caja(titulo_tipo(tipo), qs(texto), botones, tipo, ui::mrNone);
}

std::optional<std::string> ServiciosQt::dialogo_abrir(const ui::OpcionesArchivo& o) {
  return dialogo_archivo(o, false);
}

std::optional<std::string> ServiciosQt::dialogo_guardar(const ui::OpcionesArchivo& o) {
  return dialogo_archivo(o, true);
}

std::optional<std::string> ServiciosQt::entrada(const std::string& titulo,
                                                const std::string& indicacion,
                                                const std::string& valor) {
  prepara_dialogo();
  bool ok = false;
  const QString r = QInputDialog::getText(padre_dialogo(), qs(titulo), qs(indicacion),
                                          QLineEdit::Normal, qs(valor), &ok);
  if (!ok) return std::nullopt;
  return ss(r);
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

bool ServiciosQt::configura_impresora() {
  prepara_dialogo();
  QPrinter& impresora = impresora_qt();
  prepara_impresion(impresora, impresora.docName());
  QPageSetupDialog d(&impresora, padre_dialogo());
  return d.exec() == QDialog::Accepted;
}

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

}  // namespace escritorio
