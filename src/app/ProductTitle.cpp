/*
 * Gives the translatable product title; the empty struct only supplies a tr() context.
 */
#include "app/ProductTitle.h"

#include <QCoreApplication>

namespace qb::app {
namespace {

struct ProductTitle
{
    Q_DECLARE_TR_FUNCTIONS(ProductTitle)
};

} // namespace

QString productTitle()
{
    return ProductTitle::tr("Quillerbrooke v1.121");
}

} // namespace qb::app
