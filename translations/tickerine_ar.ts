<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>CatalogueDownload</name>
    <message>
        <source>HTTP status %1</source>
        <translation>حالة HTTP ‏%1</translation>
    </message>
    <message>
        <source>The response is not a news source catalogue</source>
        <translation>الرد ليس فهرسًا لمصادر الأخبار</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>EntryStyleModel</name>
    <message>
        <source>The settings file names pictures in other folders; only plain file names beside it are used, so these are left out: %1.</source>
        <translation>يذكر ملف الإعدادات صورًا في مجلدات أخرى؛ لا تُستخدم إلا أسماء الملفات المجردة الموجودة بجانبه، لذا تُستبعد هذه: %1.</translation>
    </message>
    <message>
        <source>The background image &quot;%1&quot; could not be loaded.</source>
        <translation>تعذّر تحميل صورة الخلفية «%1».</translation>
    </message>
    <message>
        <source>The button image &quot;%1&quot; could not be loaded.</source>
        <translation>تعذّر تحميل صورة الزر «%1».</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid colour value</source>
        <translation>«%1» ليست قيمة لون صالحة</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of the colour range</source>
        <translation>«%1» خارج نطاق الألوان</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot;: %2</source>
        <translation>تعذّر إنشاء «%1»: %2</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>تعذّرت كتابة «%1»: %2</translation>
    </message>
    <message>
        <source>The document is larger than %1 bytes</source>
        <translation>المستند أكبر من %1 بايت</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>تعذّر فتح %1: %2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>تعذّر فتح «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create folder %1: %2</source>
        <translation>لا يمكن إنشاء المجلد %1: %2</translation>
    </message>
    <message>
        <source>Could not keep a copy of &quot;%1&quot;, which could not be read, as &quot;%2&quot;: %3. It was not written over.</source>
        <translation>تعذّر الاحتفاظ بنسخة من «%1»، الذي تعذّرت قراءته، باسم «%2»: %3. لم يُكتب فوقه.</translation>
    </message>
    <message>
        <source>it is not a Tickerine settings file.</source>
        <translation>ليس ملف إعدادات Tickerine.</translation>
    </message>
    <message>
        <source>another save into this folder has not ended</source>
        <translation>لم ينتهِ حفظ آخر في هذا المجلد بعد</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>لا يمكن الكتابة في المجلد</translation>
    </message>
    <message>
        <source>the folder cannot be locked</source>
        <translation>لا يمكن قفل المجلد</translation>
    </message>
    <message>
        <source>Could not save into &quot;%1&quot;: %2</source>
        <translation>تعذّر الحفظ في «%1»: %2</translation>
    </message>
    <message>
        <source>a folder is in the way</source>
        <translation>يوجد مجلد في مكانه</translation>
    </message>
</context>
<context>
    <name>Fblog</name>
    <message>
        <source>Entry font: %1</source>
        <translation>خط الإدخال: %1</translation>
    </message>
    <message>
        <source>Tab or the arrow keys go from line to line; Space edits the line&apos;s font</source>
        <translation>ينتقل Tab أو مفاتيح الأسهم بين الأسطر؛ ويحرّر مفتاح المسافة خط السطر</translation>
    </message>
</context>
<context>
    <name>FeedSnapshotProgress</name>
    <message>
        <source>Copying the news feeds for the web host...</source>
        <translation>جارٍ نسخ الخلاصات لمستضيف الويب...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Feeds</source>
        <translation>الخلاصات</translation>
    </message>
    <message>
        <source>Feed %1: %2 (%3)
</source>
        <translation>الخلاصة %1: %2 (%3)
</translation>
    </message>
    <message>
        <source>These feeds lead to an address on a private network or on this computer:

%1
Copy them into the output set anyway? Choose Yes only if you know these addresses and want what they answer published on your web site.</source>
        <translation>تؤدي هذه الخلاصات إلى عنوان على شبكة خاصة أو على هذا الحاسوب:

%1
هل تنسخها إلى ملفات الإخراج مع ذلك؟ اختر «نعم» فقط إذا كنت تعرف هذه العناوين وتريد نشر ما تجيب به على موقعك.</translation>
    </message>
</context>
<context>
    <name>FeedSnapshots</name>
    <message>
        <source>its address %1 is on a private network or this computer</source>
        <translation>عنوانها %1 على شبكة خاصة أو على هذا الحاسوب</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>أُلغي</translation>
    </message>
    <message>
        <source>the transfer failed</source>
        <translation>فشل النقل</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>حالة HTTP %1</translation>
    </message>
    <message>
        <source>its character set &quot;%1&quot; is not known</source>
        <translation>مجموعة محارفها &quot;%1&quot; غير معروفة</translation>
    </message>
    <message>
        <source>it is not valid %1</source>
        <translation>محتواها ليس %1 صالحًا</translation>
    </message>
    <message>
        <source>the answer is not XML: it begins with &quot;%1&quot;</source>
        <translation>الرد ليس XML: يبدأ بـ &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the feed is not well-formed XML: %1 (line %2, column %3)</source>
        <translation>الخلاصة ليست XML سليم البنية: %1 (السطر %2، العمود %3)</translation>
    </message>
    <message>
        <source>the feed has no entries (no RSS item or Atom entry)</source>
        <translation>لا تحوي الخلاصة أي إدخال (لا عنصر RSS ولا إدخال Atom)</translation>
    </message>
    <message>
        <source>Feed %1 (%2) was not copied: %3.</source>
        <translation>لم تُنسخ الخلاصة %1 (%2): %3.</translation>
    </message>
</context>
<context>
    <name>Fmovie</name>
    <message>
        <source>Size %1 x %2</source>
        <translation>الحجم %1 × %2</translation>
    </message>
</context>
<context>
    <name>MasterPasswordPrompt</name>
    <message>
        <source>Master password for the passwords saved in %1:</source>
        <translation>كلمة المرور الرئيسية لكلمات المرور المحفوظة في %1:</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>كلمة المرور الرئيسية</translation>
    </message>
    <message>
        <source>That master password is wrong. Master password for the passwords saved in %1:</source>
        <translation>كلمة المرور الرئيسية هذه خاطئة. كلمة المرور الرئيسية لكلمات المرور المحفوظة في %1:</translation>
    </message>
    <message>
        <source>Set Master Password</source>
        <translation>تعيين كلمة المرور الرئيسية</translation>
    </message>
    <message>
        <source>Passwords you save will be kept encrypted with this master password in %1. It is asked for once each time Tickerine runs, and it cannot be recovered. Master password:</source>
        <translation>ستُحفظ كلمات المرور مشفّرة بكلمة المرور الرئيسية هذه في %1. تُطلب مرة واحدة في كل تشغيل لـ Tickerine ولا يمكن استعادتها. كلمة المرور الرئيسية:</translation>
    </message>
    <message>
        <source>Type the master password again:</source>
        <translation>اكتب كلمة المرور الرئيسية مرة أخرى:</translation>
    </message>
    <message>
        <source>The two master passwords differ; nothing was set.</source>
        <translation>كلمتا المرور الرئيسيتان مختلفتان؛ لم يُعيَّن شيء.</translation>
    </message>
    <message>
        <source>The master password could not be set: %1 could not be written.</source>
        <translation>تعذّر تعيين كلمة المرور الرئيسية: تعذّرت كتابة %1.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) answered, so %1 are not saved on this computer: you are asked for them when you connect. Set a master password to keep them encrypted in %2.</source>
        <translation>لم تستجب أي سلسلة مفاتيح (Secret Service)، لذا لا تُحفظ %1 على هذا الحاسوب: ستُطلب منك عند الاتصال. عيّن كلمة مرور رئيسية لحفظها مشفّرة في %2.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) answered: %1 are kept encrypted with your master password in %2, which was not given, so you are asked for them when you connect.</source>
        <translation>لم تستجب أي سلسلة مفاتيح (Secret Service): تُحفظ %1 مشفّرة بكلمة المرور الرئيسية في %2، ولم تُدخل، لذا ستُطلب منك عند الاتصال.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) answered: %1 are kept encrypted with your master password in %2.</source>
        <translation>لم تستجب أي سلسلة مفاتيح (Secret Service): تُحفظ %1 مشفّرة بكلمة المرور الرئيسية في %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n password(s) saved by an earlier version were kept in %1 in a form anyone with a copy of that file could read. No keyring answered and no master password was given, so they have been removed from the file. You will be asked for them when you connect; to keep them, set a master password and type them again.</source>
        <translation>
            <numerusform>كانت %n من كلمات المرور التي حفظها إصدار سابق محفوظة في %1 بشكل يمكن لأي شخص لديه نسخة من ذلك الملف قراءته. لم تستجب أي سلسلة مفاتيح ولم تُدخل كلمة مرور رئيسية، لذا أُزيلت من الملف. ستُطلب منك عند الاتصال؛ لحفظها، عيّن كلمة مرور رئيسية واكتبها مرة أخرى.</numerusform>
            <numerusform>كانت %n من كلمات المرور التي حفظها إصدار سابق محفوظة في %1 بشكل يمكن لأي شخص لديه نسخة من ذلك الملف قراءته. لم تستجب أي سلسلة مفاتيح ولم تُدخل كلمة مرور رئيسية، لذا أُزيلت من الملف. ستُطلب منك عند الاتصال؛ لحفظها، عيّن كلمة مرور رئيسية واكتبها مرة أخرى.</numerusform>
            <numerusform>كانت %n من كلمات المرور التي حفظها إصدار سابق محفوظة في %1 بشكل يمكن لأي شخص لديه نسخة من ذلك الملف قراءته. لم تستجب أي سلسلة مفاتيح ولم تُدخل كلمة مرور رئيسية، لذا أُزيلت من الملف. ستُطلب منك عند الاتصال؛ لحفظها، عيّن كلمة مرور رئيسية واكتبها مرة أخرى.</numerusform>
            <numerusform>كانت %n من كلمات المرور التي حفظها إصدار سابق محفوظة في %1 بشكل يمكن لأي شخص لديه نسخة من ذلك الملف قراءته. لم تستجب أي سلسلة مفاتيح ولم تُدخل كلمة مرور رئيسية، لذا أُزيلت من الملف. ستُطلب منك عند الاتصال؛ لحفظها، عيّن كلمة مرور رئيسية واكتبها مرة أخرى.</numerusform>
            <numerusform>كانت %n من كلمات المرور التي حفظها إصدار سابق محفوظة في %1 بشكل يمكن لأي شخص لديه نسخة من ذلك الملف قراءته. لم تستجب أي سلسلة مفاتيح ولم تُدخل كلمة مرور رئيسية، لذا أُزيلت من الملف. ستُطلب منك عند الاتصال؛ لحفظها، عيّن كلمة مرور رئيسية واكتبها مرة أخرى.</numerusform>
            <numerusform>كانت %n من كلمات المرور التي حفظها إصدار سابق محفوظة في %1 بشكل يمكن لأي شخص لديه نسخة من ذلك الملف قراءته. لم تستجب أي سلسلة مفاتيح ولم تُدخل كلمة مرور رئيسية، لذا أُزيلت من الملف. ستُطلب منك عند الاتصال؛ لحفظها، عيّن كلمة مرور رئيسية واكتبها مرة أخرى.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PublishSession</name>
    <message>
        <source>Site not found. Make sure you are connected to the internet and your hostname is spelled correctly.</source>
        <translation>لم يُعثر على الموقع. تأكد من اتصالك بالإنترنت ومن كتابة اسم المضيف بشكل صحيح.</translation>
    </message>
    <message>
        <source>Login Error: The Username and/or Password supplied are incorrect.
<byte value="xd"/>Please check your server settings and try again.</source>
        <translation>خطأ في تسجيل الدخول: اسم المستخدم أو كلمة المرور غير صحيحة.
<byte value="xd"/>تحقق من إعدادات الخادم وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The server accepts logins only over an encrypted connection (FTP with SSL); the user name and password were not checked.</source>
        <translation>لا يقبل الخادم تسجيل الدخول إلا عبر اتصال مشفّر (FTP مع SSL)؛ لم يُتحقق من اسم المستخدم وكلمة المرور.</translation>
    </message>
    <message>
        <source>UPLOADING: %1</source>
        <translation>جارٍ الرفع: %1</translation>
    </message>
    <message>
        <source>FAILED: %1: %2</source>
        <translation>فشل: %1: %2</translation>
    </message>
    <message>
        <source>The site &quot;%1&quot; has no saved password: enter the password of the user &quot;%2&quot;.</source>
        <translation>لا توجد كلمة مرور محفوظة للموقع «%1»: أدخل كلمة مرور المستخدم «%2».</translation>
    </message>
    <message>
        <source>Through the proxy %1:%2</source>
        <translation>عبر الوكيل %1:%2</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>النوع %1</translation>
    </message>
    <message>
        <source>port %1</source>
        <translation>المنفذ %1</translation>
    </message>
    <message>
        <source>folder %1</source>
        <translation>المجلد %1</translation>
    </message>
    <message>
        <source>The Host Name &quot;%1&quot; gives the server %2, %3.</source>
        <translation>اسم المضيف «%1» يعطي الخادم %2، %3.</translation>
    </message>
    <message>
        <source>

The server said: %1</source>
        <translation>

رد الخادم: %1</translation>
    </message>
    <message>
        <source>The server %1 identified itself with a certificate or key that is not trusted yet:

%2</source>
        <translation>عرّف الخادم %1 نفسه بشهادة أو مفتاح غير موثوق بعد:

%2</translation>
    </message>
    <message>
        <source>This server&apos;s key has changed since you trusted it.

Trusted: %1
Now: %2</source>
        <translation>تغيّر مفتاح هذا الخادم منذ أن وثقت به.

الموثوق: %1
الآن: %2</translation>
    </message>
    <message>
        <source>the server refused the connection (nothing listens on port %1).</source>
        <translation>رفض الخادم الاتصال (لا شيء يستمع على المنفذ %1).</translation>
    </message>
    <message>
        <source>the server did not answer within %1 seconds.</source>
        <translation>لم يُجب الخادم خلال %1 ثانية.</translation>
    </message>
    <message>
        <source>Could not connect to %1: %2</source>
        <translation>تعذّر الاتصال بـ %1: %2</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>متصل.</translation>
    </message>
    <message>
        <source>Server fingerprint: %1</source>
        <translation>بصمة الخادم: %1</translation>
    </message>
    <message>
        <source>The remote folder &quot;%1&quot; cannot be opened on %2: %3
Nothing was uploaded. Check the site&apos;s Initial Host Folder.</source>
        <translation>لا يمكن فتح المجلد البعيد «%1» على %2: %3
لم يُرفع شيء. تحقق من المجلد الأولي على المضيف في إعدادات الموقع.</translation>
    </message>
    <message>
        <source>An upload is under way.</source>
        <translation>هناك عملية رفع جارية.</translation>
    </message>
    <message>
        <source>Not connected: nothing was uploaded.</source>
        <translation>غير متصل: لم يُرفع شيء.</translation>
    </message>
    <message>
        <source>%1 is on the server already and is kept: the settings and news are published for the Flash page that plays it.</source>
        <translation>%1 موجود على الخادم بالفعل ويُحتفظ به: تُنشر الإعدادات والأخبار لصفحة Flash التي تشغّله.</translation>
    </message>
    <message>
        <source>Removing %1 temporary files an earlier upload left behind.</source>
        <translation>جارٍ حذف %1 من الملفات المؤقتة التي تركتها عملية رفع سابقة.</translation>
    </message>
    <message>
        <source>
No file was put in place: the site keeps its previous files.</source>
        <translation>
لم يوضع أي ملف في مكانه: يحتفظ الموقع بملفاته السابقة.</translation>
    </message>
    <message>
        <source>Putting %1 files in place.</source>
        <translation>جارٍ وضع %1 من الملفات في أماكنها.</translation>
    </message>
    <message>
        <source>The files were published, but the settings file could not be written: %1</source>
        <translation>نُشرت الملفات، لكن تعذّرت كتابة ملف الإعدادات: %1</translation>
    </message>
    <message>
        <source>Published %1 files to %2 at %3</source>
        <translation>نُشر %1 من الملفات إلى %2 في %3</translation>
    </message>
    <message>
        <source> (the Flash player %1 on the server was kept)</source>
        <translation> (احتُفظ بمشغّل Flash %1 على الخادم)</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>تم.</translation>
    </message>
    <message>
        <source>The proxy %1 needs the password of its login &quot;%2&quot;.</source>
        <translation>يحتاج الوكيل %1 إلى كلمة مرور تسجيل الدخول «%2».</translation>
    </message>
    <message>
        <source>Could not connect to %1 through the proxy %2: %3</source>
        <translation>تعذّر الاتصال بـ %1 عبر الوكيل %2: %3</translation>
    </message>
    <message>
        <source>it asks for a user name and password; enter them in Proxy Setup.</source>
        <translation>يطلب اسم مستخدم وكلمة مرور؛ أدخلهما في «إعداد الوكيل».</translation>
    </message>
    <message>
        <source>it refused the user name or password of the login &quot;%1&quot;; check them in Proxy Setup.</source>
        <translation>رفض اسم المستخدم أو كلمة مرور تسجيل الدخول «%1»؛ تحقّق منهما في «إعداد الوكيل».</translation>
    </message>
    <message>
        <source>Could not connect to %1 through the proxy %2: nothing answers at the proxy&apos;s address; check it in Proxy Setup.</source>
        <translation>تعذّر الاتصال بـ %1 عبر الوكيل %2: لا شيء يجيب على عنوان الوكيل؛ تحقّق منه في «إعداد الوكيل».</translation>
    </message>
    <message>
        <source>Could not connect to %1 through the proxy %2: the proxy could not reach the server (%3).</source>
        <translation>تعذّر الاتصال بـ %1 عبر الوكيل %2: لم يتمكّن الوكيل من الوصول إلى الخادم (%3).</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>RemoteFolderView</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 cannot start.

%2</source>
        <translation>تعذّر تشغيل %1.

%2</translation>
    </message>
    <message>
        <source>Close the &quot;%1&quot; window first, then open %2 again.</source>
        <translation>أغلق نافذة «%1» أولًا، ثم افتح %2 مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>The command failed.

</source>
        <translation>فشل الأمر.

</translation>
    </message>
</context>
<context>
    <name>TDesignerPanel</name>
    <message>
        <source>Gradient</source>
        <translation>تدرّج</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Left and Right</source>
        <translation>يمين ويسار</translation>
    </message>
    <message>
        <source>Up and Down</source>
        <translation>أعلى وأسفل</translation>
    </message>
    <message>
        <source>Bold </source>
        <translation>عريض </translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>مائل</translation>
    </message>
    <message>
        <source>Bold and Italic</source>
        <translation>عريض ومائل</translation>
    </message>
    <message>
        <source>Read by the server (PHP loader)</source>
        <translation>يقرؤها الخادم (مُحمّل PHP)</translation>
    </message>
    <message>
        <source>Copied when publishing (any web host)</source>
        <translation>تُنسخ عند النشر (أي مستضيف ويب)</translation>
    </message>
    <message>
        <source>The entries move 1200 / S pixels per second, where S is the &quot;Scroll Speed:&quot; value from 10 (Fast, 120 pixels per second) to 100 (Slow, 12 pixels per second)</source>
        <translation>تتحرك الإدخالات 1200 / S بكسل في الثانية، حيث S قيمة «سرعة التمرير:» من 10 (سريع، 120 بكسل في الثانية) إلى 100 (بطيء، 12 بكسل في الثانية)</translation>
    </message>
    <message>
        <source>Each headline stops for P / 20 seconds, where P is the &quot;Headline Pause:&quot; value from 0 (Short, no stop) to 300 (Long, 15 seconds)</source>
        <translation>يتوقف كل عنوان P / 20 ثانية، حيث P قيمة «توقف العنوان:» من 0 (قصير، بلا توقف) إلى 300 (طويل، 15 ثانية)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>النمط</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <source>Gradient Color</source>
        <translation>لون التدرّج</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>صورة الخلفية</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>الشفافية</translation>
    </message>
    <message>
        <source>Show Border</source>
        <translation>إظهار الحد</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>متقطع</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>لون الحد</translation>
    </message>
    <message>
        <source>Scroll Direction</source>
        <translation>اتجاه التمرير</translation>
    </message>
    <message>
        <source>Transition Color</source>
        <translation>لون الانتقال</translation>
    </message>
    <message>
        <source>Only Show Headlines</source>
        <translation>إظهار العناوين فقط</translation>
    </message>
    <message>
        <source>Scroll Speed</source>
        <translation>سرعة التمرير</translation>
    </message>
    <message>
        <source>Headline Pause</source>
        <translation>توقف العنوان</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <source>Feeds</source>
        <translation>الخلاصات</translation>
    </message>
    <message>
        <source>Font Face</source>
        <translation>نوع الخط</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>لون الخط</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <source>Font Style</source>
        <translation>نمط الخط</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>العرض:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>الارتفاع:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>النمط:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>الشفافية:</translation>
    </message>
    <message>
        <source>Show Border:</source>
        <translation>إظهار الحد:</translation>
    </message>
    <message>
        <source>Dashed:</source>
        <translation>متقطع:</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>لون الحد:</translation>
    </message>
    <message>
        <source>Scroll Direction:</source>
        <translation>اتجاه التمرير:</translation>
    </message>
    <message>
        <source>Transition Color:</source>
        <translation>لون الانتقال:</translation>
    </message>
    <message>
        <source>Scroll Speed:</source>
        <translation>سرعة التمرير:</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>سريع</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>بطيء</translation>
    </message>
    <message>
        <source>Headline Pause:</source>
        <translation>توقف العنوان:</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>قصير</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>طويل</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>المشغّل:</translation>
    </message>
    <message>
        <source>Feeds:</source>
        <translation>الخلاصات:</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>لون الخلفية:</translation>
    </message>
    <message>
        <source>First Gradient Color</source>
        <translation>لون التدرّج الأول</translation>
    </message>
    <message>
        <source>Second Gradient Color</source>
        <translation>لون التدرّج الثاني</translation>
    </message>
    <message>
        <source>Gradient Colors:</source>
        <translation>ألوان التدرّج:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>استعراض...</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>الصورة:</translation>
    </message>
    <message>
        <source>Font Face:</source>
        <translation>نوع الخط:</translation>
    </message>
    <message>
        <source>Font Color:</source>
        <translation>لون الخط:</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>حجم الخط:</translation>
    </message>
    <message>
        <source>Font Style:</source>
        <translation>نمط الخط:</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be copied into the folder &quot;%2&quot;.</source>
        <translation>تعذّر نسخ الصورة «%1» إلى المجلد «%2».</translation>
    </message>
    <message>
        <source> On</source>
        <translation> مفعّل</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> معطّل</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>لون واحد</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>headline</source>
        <translation>العنوان الرئيسي</translation>
    </message>
    <message>
        <source>author</source>
        <translation>الكاتب</translation>
    </message>
    <message>
        <source>date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>link</source>
        <translation>الرابط</translation>
    </message>
    <message>
        <source>All Images (*.png *.jpg *.jpeg *.gif *.bmp);;PNG Images (*.png);;JPEG Images (*.jpg *.jpeg);;GIF Images (*.gif);;Bitmap Images (*.bmp);;Any File (*)</source>
        <translation>كل الصور (*.png *.jpg *.jpeg *.gif *.bmp);;صور PNG (*.png);;صور JPEG (*.jpg *.jpeg);;صور GIF (*.gif);;صور نقطية (*.bmp);;أي ملف (*)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(لا شيء)</translation>
    </message>
    <message>
        <source>Choose a Background Picture</source>
        <translation>اختر صورة خلفية</translation>
    </message>
    <message>
        <source>Font of the %1 line</source>
        <translation>خط سطر «%1»</translation>
    </message>
    <message>
        <source>The ticker&apos;s width on the page, in pixels</source>
        <translation>عرض شريط الأخبار على الصفحة، بالبكسل</translation>
    </message>
    <message>
        <source>The ticker&apos;s height on the page, in pixels</source>
        <translation>ارتفاع شريط الأخبار على الصفحة، بالبكسل</translation>
    </message>
    <message>
        <source>How the entry box is filled: one colour, a gradient or a tiled picture</source>
        <translation>طريقة تعبئة مربع الإدخال: لون واحد أو تدرّج أو صورة مكرّرة</translation>
    </message>
    <message>
        <source>The colour of the entry box</source>
        <translation>لون مربع الإدخال</translation>
    </message>
    <message>
        <source>The gradient&apos;s colour in the top-left corner</source>
        <translation>لون التدرّج في الزاوية العلوية اليسرى</translation>
    </message>
    <message>
        <source>The gradient&apos;s colour in the bottom-right corner</source>
        <translation>لون التدرّج في الزاوية السفلية اليمنى</translation>
    </message>
    <message>
        <source>Choose a picture to tile over the entry box (PNG, JPEG, GIF or BMP); you can also drop one here</source>
        <translation>اختر صورة تُكرَّر فوق مربع الإدخال (PNG أو JPEG أو GIF أو BMP)؛ ويمكنك أيضًا إفلات صورة هنا</translation>
    </message>
    <message>
        <source>The picture tiled over the entry box</source>
        <translation>الصورة المكرّرة فوق مربع الإدخال</translation>
    </message>
    <message>
        <source>How solid the entry box and its gradient are: 100 % hides what is behind them, 0 % shows only the ticker&apos;s colour</source>
        <translation>مدى عتامة مربع الإدخال وتدرّجه: ‏100 %‏ تخفي ما خلفهما، و‏0 %‏ تُظهر لون شريط الأخبار فقط</translation>
    </message>
    <message>
        <source>Draw a line around the entry box</source>
        <translation>ارسم خطًا حول مربع الإدخال</translation>
    </message>
    <message>
        <source>Draw the entry box&apos;s line dotted rather than solid</source>
        <translation>ارسم خط مربع الإدخال منقّطًا بدلًا من متصل</translation>
    </message>
    <message>
        <source>The colour of the line around the entry box</source>
        <translation>لون الخط حول مربع الإدخال</translation>
    </message>
    <message>
        <source>Whether the entries move sideways or upwards</source>
        <translation>هل تتحرك الإدخالات جانبيًا أم إلى أعلى</translation>
    </message>
    <message>
        <source>The ticker&apos;s own colour, seen around and behind the entry box</source>
        <translation>لون شريط الأخبار نفسه، يظهر حول مربع الإدخال وخلفه</translation>
    </message>
    <message>
        <source>Show each entry&apos;s headline only, without author, date and text</source>
        <translation>أظهر العنوان الرئيسي لكل إدخال فقط، دون الكاتب والتاريخ والنص</translation>
    </message>
    <message>
        <source>HTML5 plays in every browser; Flash needs the Flash plug-in</source>
        <translation>يعمل HTML5 في كل متصفح؛ ويحتاج Flash إلى إضافة Flash</translation>
    </message>
    <message>
        <source>Read by the server: the PHP loader fetches the feeds when a visitor comes (needs PHP). Copied when publishing: copies go up with the ticker (any web host)</source>
        <translation>يقرؤها الخادم: يجلب محمّل PHP الخلاصات عند قدوم زائر (يتطلب PHP). تُنسخ عند النشر: تُرفع النسخ مع شريط الأخبار (أي استضافة ويب)</translation>
    </message>
    <message>
        <source>The typeface of the selected line</source>
        <translation>نوع خط السطر المحدد</translation>
    </message>
    <message>
        <source>The colour of the selected line</source>
        <translation>لون السطر المحدد</translation>
    </message>
    <message>
        <source>The size of the selected line, in points</source>
        <translation>حجم السطر المحدد، بالنقاط</translation>
    </message>
    <message>
        <source>Regular, bold, italic or both for the selected line</source>
        <translation>عادي أو عريض أو مائل أو كلاهما للسطر المحدد</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>Files to Upload</source>
        <translation>الملفات المطلوب رفعها</translation>
    </message>
    <message>
        <source>Required Files</source>
        <translation>الملفات المطلوبة</translation>
    </message>
    <message>
        <source>When you put your news online you need to upload all of the files listed below:</source>
        <translation>لنشر أخبارك على الإنترنت يجب رفع كل الملفات المذكورة أدناه:</translation>
    </message>
    <message>
        <source>These files are located in:</source>
        <translation>توجد هذه الملفات في:</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>You must copy and paste this code on every page you want your Tickerine to appear.</source>
        <translation>انسخ هذا الرمز والصقه في كل صفحة تريد أن يظهر فيها Tickerine.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>ارفع الآن</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>نسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Server Profile Wizard</source>
        <translation>معالج ملف تعريف الخادم</translation>
    </message>
    <message>
        <source>Server Profile Name</source>
        <translation>اسم ملف تعريف الخادم</translation>
    </message>
    <message>
        <source>What would you like to name this server profile?</source>
        <translation>ما الاسم الذي تريده لملف تعريف الخادم هذا؟</translation>
    </message>
    <message>
        <source>Username and Password</source>
        <translation>اسم المستخدم وكلمة المرور</translation>
    </message>
    <message>
        <source>What is your username and password used to connect to this server?</source>
        <translation>ما اسم المستخدم وكلمة المرور للاتصال بهذا الخادم؟</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>اسم المضيف</translation>
    </message>
    <message>
        <source>What is the default Hostname for this server?</source>
        <translation>ما اسم المضيف الافتراضي لهذا الخادم؟</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>إعدادات متقدمة</translation>
    </message>
    <message>
        <source>Do you use a proxy or socks server to access the internet?</source>
        <translation>هل تستخدم خادم وكيل أو SOCKS للوصول إلى الإنترنت؟</translation>
    </message>
    <message>
        <source>Congratulations, you have sucessfully completed the server setup.</source>
        <translation>تهانينا، اكتمل إعداد الخادم بنجاح.</translation>
    </message>
    <message>
        <source>Server Profile Wizard (Step %1 of 5)</source>
        <translation>معالج ملف تعريف الخادم (الخطوة %1 من 5)</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; السابق</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>التالي &gt;&gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Profile Name: (example: My Home Site)</source>
        <translation>اسم الملف التعريفي: (مثال: موقعي الشخصي)</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>اسم الملف التعريفي</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>مجهول</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>حفظ كلمة المرور</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Hostname: (ftp.example.com)</source>
        <translation>اسم المضيف: (ftp.example.com)</translation>
    </message>
    <message>
        <source>Default folder on host: (optional)</source>
        <translation>المجلد الافتراضي على المضيف: (اختياري)</translation>
    </message>
    <message>
        <source>Default folder on host</source>
        <translation>المجلد الافتراضي على المضيف</translation>
    </message>
    <message>
        <source>No, I don&apos;t even  know what that is.</source>
        <translation>لا، لا أعرف ما هذا.</translation>
    </message>
    <message>
        <source>Yes, I use a proxy or socks server.</source>
        <translation>نعم، أستخدم خادم وكيل أو SOCKS.</translation>
    </message>
</context>
<context>
    <name>TaddFeedWin</name>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Add News Feed</source>
        <translation>إضافة خلاصة</translation>
    </message>
    <message>
        <source>News Feed Info</source>
        <translation>معلومات الخلاصة</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>Feed URL:</source>
        <translation>رابط الخلاصة:</translation>
    </message>
    <message>
        <source>You must add a name to your News Feed.</source>
        <translation>يجب إضافة اسم للخلاصة.</translation>
    </message>
    <message>
        <source>You must add a Feed URL to your News Feed.</source>
        <translation>يجب إضافة رابط للخلاصة.</translation>
    </message>
</context>
<context>
    <name>Tfeedinfowin</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>News Feed</source>
        <translation>الخلاصة</translation>
    </message>
    <message>
        <source>News Feed Info</source>
        <translation>معلومات الخلاصة</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>الوصف:</translation>
    </message>
    <message>
        <source>Feed URL:</source>
        <translation>رابط الخلاصة:</translation>
    </message>
    <message>
        <source>Site URL:</source>
        <translation>رابط الموقع:</translation>
    </message>
</context>
<context>
    <name>ThtmlWindow</name>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Required HTML</source>
        <translation>HTML المطلوب</translation>
    </message>
    <message>
        <source>You will need to put this html in the page you want your news to appear. Press the Copy button to copy it to the clipboard, then open your web page and paste it where you want the news to appear.</source>
        <translation>ضع رمز HTML هذا في الصفحة التي تريد أن تظهر فيها أخبارك. اضغط زر النسخ لنسخه إلى الحافظة، ثم افتح صفحتك والصقه حيث تريد أن تظهر الأخبار.</translation>
    </message>
    <message>
        <source>Copy HTML to Clipboard</source>
        <translation>نسخ HTML إلى الحافظة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>TickerDocument</name>
    <message>
        <source>Some feeds could not be copied for the web host; the ticker keeps their previous copies, if any.</source>
        <translation>تعذّر نسخ بعض الخلاصات لمستضيف الويب؛ يحتفظ شريط الأخبار بنسخها السابقة إن وُجدت.</translation>
    </message>
</context>
<context>
    <name>TlinkWindow</name>
    <message>
        <source>Page Default (none)</source>
        <translation>افتراضي الصفحة (بلا)</translation>
    </message>
    <message>
        <source>Same Frame (TARGET=_self)</source>
        <translation>الإطار نفسه (TARGET=_self)</translation>
    </message>
    <message>
        <source>Whole Page (TARGET=_top)</source>
        <translation>الصفحة كاملة (TARGET=_top)</translation>
    </message>
    <message>
        <source>New Browser Window (TARGET=_blank)</source>
        <translation>نافذة متصفح جديدة (TARGET=_blank)</translation>
    </message>
    <message>
        <source>Parent Frame (TARGET=_parent)</source>
        <translation>الإطار الأب (TARGET=_parent)</translation>
    </message>
    <message>
        <source>Insert Link</source>
        <translation>إدراج رابط</translation>
    </message>
    <message>
        <source>Link Text</source>
        <translation>نص الرابط</translation>
    </message>
    <message>
        <source>Link Options</source>
        <translation>خيارات الرابط</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>الرابط:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>الهدف:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>TnewsEditor</name>
    <message>
        <source>My News</source>
        <translation>أخباري</translation>
    </message>
    <message>
        <source>News History</source>
        <translation>سجل الأخبار</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>B</source>
        <translation>ع</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>عريض</translation>
    </message>
    <message>
        <source>I</source>
        <translation>م</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>مائل</translation>
    </message>
    <message>
        <source>U</source>
        <translation>ت</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>تسطير</translation>
    </message>
    <message>
        <source>Save Entry</source>
        <translation>حفظ الإدخال</translation>
    </message>
    <message>
        <source>Add Link</source>
        <translation>إضافة رابط</translation>
    </message>
    <message>
        <source>Headline:</source>
        <translation>العنوان الرئيسي:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>الكاتب:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>التاريخ:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Choose Date</source>
        <translation>اختيار التاريخ</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Here are your news entries. Click on one to edit or delete it.</source>
        <translation>هذه إدخالات أخبارك. انقر على إدخال لتحريره أو حذفه.</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>حذف الإدخال</translation>
    </message>
    <message>
        <source>Delete the Selected Blog Entry</source>
        <translation>حذف الإدخال المحدد</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>تحرير الإدخال</translation>
    </message>
    <message>
        <source>Edit the Selected Blog Entry</source>
        <translation>تحرير الإدخال المحدد</translation>
    </message>
    <message>
        <source>Entry Title:</source>
        <translation>عنوان الإدخال:</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>الكاتب</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>Save?</source>
        <translation>حفظ؟</translation>
    </message>
    <message>
        <source>Would you like to save changes to the current entry?</source>
        <translation>هل تريد حفظ التغييرات على الإدخال الحالي؟</translation>
    </message>
    <message>
        <source>The date of this entry (&quot;%1&quot;) could not be read; today&apos;s date is shown in its place.</source>
        <translation>تعذّرت قراءة تاريخ هذا الإدخال («%1»)؛ يظهر تاريخ اليوم مكانه.</translation>
    </message>
    <message>
        <source>The time of this entry (&quot;%1&quot;) could not be read; the current time is shown in its place.</source>
        <translation>تعذّرت قراءة وقت هذا الإدخال («%1»)؛ يظهر الوقت الحالي مكانه.</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>حذف؟</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this entry?</source>
        <translation>هل تريد حقًا حذف هذا الإدخال؟</translation>
    </message>
</context>
<context>
    <name>TnewsSourcePanel</name>
    <message>
        <source>Select the Site you want to get your news from:</source>
        <translation>اختر الموقع الذي تريد أخذ أخبارك منه:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>News Feeds</source>
        <translation>الخلاصات</translation>
    </message>
    <message>
        <source>Your custom news sources file could not be read. It was kept as &quot;%1&quot; before the new list was saved.</source>
        <translation>تعذّرت قراءة ملف مصادر الأخبار الخاص بك. حُفظ باسم «%1» قبل حفظ القائمة الجديدة.</translation>
    </message>
    <message>
        <source>You must select a Feed to view its info.</source>
        <translation>يجب اختيار خلاصة لعرض معلوماتها.</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>حذف؟</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected News Feed?</source>
        <translation>هل تريد حقًا حذف الخلاصة المحددة؟</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>OPML Files (*.opml)</source>
        <translation>ملفات OPML (*.opml)</translation>
    </message>
    <message>
        <source>Import Complete.</source>
        <translation>اكتمل الاستيراد.</translation>
    </message>
    <message>
        <source>Successfully Updated News Sources!</source>
        <translation>تم تحديث مصادر الأخبار بنجاح!</translation>
    </message>
    <message>
        <source>Error: Could not download News Sources!</source>
        <translation>خطأ: تعذّر تنزيل مصادر الأخبار!</translation>
    </message>
    <message>
        <source>Tick %1</source>
        <translation>تحديد %1</translation>
    </message>
    <message>
        <source>Untick %1</source>
        <translation>إلغاء تحديد %1</translation>
    </message>
</context>
<context>
    <name>TpreviewWindow</name>
    <message>
        <source>The preview&apos;s browser (%1) cannot be loaded: %2</source>
        <translation>تعذّر تحميل متصفح المعاينة (%1): %2</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Maximize</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مساعدة</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>TserversWindow</name>
    <message>
        <source>My Sites</source>
        <translation>مواقعي</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Proxy Setup</source>
        <translation>إعداد الوكيل</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>مجهول</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>الوضع الخامل</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>حفظ كلمة المرور</translation>
    </message>
    <message>
        <source>Stay Connected</source>
        <translation>البقاء متصلًا</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>استعراض</translation>
    </message>
    <message>
        <source>Initial Local Folder</source>
        <translation>المجلد المحلي الأولي</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>اسم المضيف</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>Timeout (secs)</source>
        <translation>المهلة (ثوانٍ)</translation>
    </message>
    <message>
        <source>Connection Type:</source>
        <translation>نوع الاتصال:</translation>
    </message>
    <message>
        <source>Initial Host Folder</source>
        <translation>المجلد الأولي على المضيف</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>تعليق</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the site profile %1?</source>
        <translation>هل تريد حقًا حذف ملف تعريف الموقع %1؟</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>حذف؟</translation>
    </message>
    <message>
        <source>Connection Type %1</source>
        <translation>نوع الاتصال %1</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>المنفذ %1</translation>
    </message>
    <message>
        <source>Initial Host Folder %1</source>
        <translation>المجلد الأولي على المضيف %1</translation>
    </message>
    <message>
        <source>Taken from the address: %1.</source>
        <translation>مأخوذ من العنوان: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>Error 1: Could not save the server profiles.</source>
        <translation>الخطأ 1: تعذّر حفظ ملفات تعريف الخادم.</translation>
    </message>
    <message>
        <source>Set Master Password...</source>
        <translation>تعيين كلمة المرور الرئيسية...</translation>
    </message>
    <message>
        <source>site passwords</source>
        <translation>كلمات مرور المواقع</translation>
    </message>
</context>
<context>
    <name>TwFTP</name>
    <message>
        <source>

Choose one of the &quot;FTP + SSL&quot; connection types for this site in &quot;My Sites&quot; and connect again.</source>
        <translation>

اختر لهذا الموقع أحد أنواع الاتصال «FTP + SSL» في «مواقعي» ثم اتصل مرة أخرى.</translation>
    </message>
    <message>
        <source>Remote Server</source>
        <translation>الخادم البعيد</translation>
    </message>
    <message>
        <source>Remote Path:</source>
        <translation>المسار البعيد:</translation>
    </message>
    <message>
        <source>Server Directory</source>
        <translation>مجلد الخادم</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>Upload Files Here</source>
        <translation>ارفع الملفات هنا</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>جارٍ الاتصال بـ %1</translation>
    </message>
    <message>
        <source>

Someone may be posing as your server. Connect only if your hosting provider told you the key changed and gave you the new fingerprint. Trust the new key and connect?</source>
        <translation>

قد يكون أحدهم ينتحل صفة خادمك. لا تتصل إلا إذا أخبرك مزوّد الاستضافة بتغيّر المفتاح وأعطاك البصمة الجديدة. هل تثق بالمفتاح الجديد وتتصل؟</translation>
    </message>
    <message>
        <source>

Trust it only if this is the fingerprint your hosting provider gave you. Trust this server and connect?</source>
        <translation>

لا تثق به إلا إذا كانت هذه هي البصمة التي أعطاك إياها مزوّد الاستضافة. هل تثق بهذا الخادم وتتصل؟</translation>
    </message>
    <message>
        <source>Changed Server Key</source>
        <translation>تغيّر مفتاح الخادم</translation>
    </message>
    <message>
        <source>Untrusted Server</source>
        <translation>خادم غير موثوق</translation>
    </message>
    <message>
        <source>Password for %1</source>
        <translation>كلمة المرور لـ %1</translation>
    </message>
    <message>
        <source>Password of the user &quot;%1&quot; on %2:</source>
        <translation>كلمة مرور المستخدم «%1» على %2:</translation>
    </message>
    <message>
        <source>No password given: not connected.</source>
        <translation>لم تُدخل كلمة مرور: غير متصل.</translation>
    </message>
    <message>
        <source>Remote Server - %1</source>
        <translation>الخادم البعيد - %1</translation>
    </message>
    <message>
        <source>Error Connecting</source>
        <translation>خطأ في الاتصال</translation>
    </message>
    <message>
        <source>Remote Path: %1</source>
        <translation>المسار البعيد: %1</translation>
    </message>
    <message>
        <source>Not connected: nothing was uploaded.</source>
        <translation>غير متصل: لم يُرفع شيء.</translation>
    </message>
    <message>
        <source>Uploading file %1 of %2: %3...</source>
        <translation>جارٍ رفع الملف %1 من %2: %3...</translation>
    </message>
    <message>
        <source>File %1 of %2 - %3 of %4</source>
        <translation>الملف %1 من %2 - %3 من %4</translation>
    </message>
    <message>
        <source> at %1/s</source>
        <translation> بسرعة %1/ث</translation>
    </message>
    <message>
        <source>, about %1 s left</source>
        <translation>، يتبقى نحو %1 ث</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>تم.</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>كلمة مرور الوكيل</translation>
    </message>
    <message>
        <source>Password of the login &quot;%1&quot; on the proxy %2:</source>
        <translation>كلمة مرور تسجيل الدخول «%1» على الوكيل %2:</translation>
    </message>
    <message>
        <source>No proxy password given: not connected.</source>
        <translation>لم تُدخل كلمة مرور الوكيل: لم يتم الاتصال.</translation>
    </message>
</context>
<context>
    <name>TwMain</name>
    <message>
        <source>Opening %1…</source>
        <translation>جارٍ فتح %1…</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>جارٍ استيراد %1…</translation>
    </message>
    <message>
        <source>Save changes to current file?</source>
        <translation>هل تريد حفظ التغييرات على الملف الحالي؟</translation>
    </message>
    <message>
        <source>Tickerine Files (*.settings *.xml)</source>
        <translation>ملفات Tickerine (*.settings *.xml)</translation>
    </message>
    <message>
        <source>Tickerine Files (*.xml)</source>
        <translation>ملفات Tickerine (*.xml)</translation>
    </message>
    <message>
        <source>Create and Upload</source>
        <translation>إنشاء ورفع</translation>
    </message>
    <message>
        <source>Designer</source>
        <translation>المصمم</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;حفظ...</translation>
    </message>
    <message>
        <source>Save Tickerine</source>
        <translation>حفظ Tickerine</translation>
    </message>
    <message>
        <source>P&amp;ublish</source>
        <translation>&amp;نشر</translation>
    </message>
    <message>
        <source>Publish to the Web</source>
        <translation>النشر على الويب</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;معاينة</translation>
    </message>
    <message>
        <source>Preview your Tickerine</source>
        <translation>معاينة Tickerine</translation>
    </message>
    <message>
        <source>Get Co&amp;de</source>
        <translation>الحصول على ال&amp;رمز</translation>
    </message>
    <message>
        <source>Get the HTML Code for this Tickerine</source>
        <translation>الحصول على رمز HTML لهذا Tickerine</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;جديد</translation>
    </message>
    <message>
        <source>Create a New Tickerine</source>
        <translation>إنشاء Tickerine جديد</translation>
    </message>
    <message>
        <source>&amp;Open ...</source>
        <translation>&amp;فتح ...</translation>
    </message>
    <message>
        <source>Open a Tickerine</source>
        <translation>فتح Tickerine</translation>
    </message>
    <message>
        <source>News Feeds</source>
        <translation>الخلاصات</translation>
    </message>
    <message>
        <source>My News</source>
        <translation>أخباري</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>%1 — modified</source>
        <translation>%1 — معدَّل</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>إعادة الفتح</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;فتح...</translation>
    </message>
    <message>
        <source>Import OPML File...</source>
        <translation>استيراد ملف OPML...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مساعدة</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>إظهار النصائح عند البدء</translation>
    </message>
    <message>
        <source>Download Latest News Sources</source>
        <translation>تنزيل أحدث مصادر الأخبار</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>ت&amp;حرير</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>ت&amp;راجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إ&amp;عادة</translation>
    </message>
    <message>
        <source>Loading the news sources</source>
        <translation>تحميل مصادر الأخبار</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>%1 failed.

%2</source>
        <translation>فشل: %1.

%2</translation>
    </message>
    <message>
        <source>Save?</source>
        <translation>حفظ؟</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>You must check a News Feed or Tickerine wont work!</source>
        <translation>يجب تحديد خلاصة وإلا فلن يعمل Tickerine!</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>نشر</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>المساعدة على الإنترنت</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>اتصل بنا</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>شريط الأخبار</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: the file does not exist.</source>
        <translation>تعذّر فتح «%1»: الملف غير موجود.</translation>
    </message>
    <message>
        <source>Upload Running</source>
        <translation>الرفع جارٍ</translation>
    </message>
    <message>
        <source>This ticker is being uploaded. Stop the upload and close the ticker? The server keeps the set it had before.</source>
        <translation>يجري رفع شريط الأخبار هذا. هل تريد إيقاف الرفع وإغلاق الشريط؟ يحتفظ الخادم بالملفات التي كانت لديه من قبل.</translation>
    </message>
</context>
<context>
    <name>TwTips</name>
    <message>
        <source>Quick Tips</source>
        <translation>نصائح سريعة</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>نصيحة اليوم</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>إظهار النصائح عند البدء</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>TwinAbout</name>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>TwindowProxy</name>
    <message>
        <source>Proxy Server</source>
        <translation>الخادم الوكيل</translation>
    </message>
    <message>
        <source>Proxy Hostname:</source>
        <translation>اسم مضيف الوكيل:</translation>
    </message>
    <message>
        <source>Proxy Login:</source>
        <translation>اسم دخول الوكيل:</translation>
    </message>
    <message>
        <source>Proxy Password:</source>
        <translation>كلمة مرور الوكيل:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>the proxy password</source>
        <translation>كلمة مرور الوكيل</translation>
    </message>
</context>
<context>
    <name>preview</name>
    <message>
        <source>This feed is not shown: its address %1 is on a private network or this computer, which the published ticker&apos;s loader refuses too.</source>
        <translation>لا تُعرض هذه الخلاصة: عنوانها %1 على شبكة خاصة أو على هذا الحاسوب، وهو ما يرفضه أيضًا مُحمّل PHP لشريط الأخبار المنشور.</translation>
    </message>
</context>
<context>
    <name>product</name>
    <message>
        <source>Note: current web browsers no longer play Flash. Choose &quot;Player: HTML5&quot; in the Designer to show this ticker in every browser.</source>
        <translation>ملاحظة: لم تعد متصفحات الويب الحالية تشغّل Flash. اختر «المشغّل: HTML5» في المصمم لعرض شريط الأخبار هذا في كل المتصفحات.</translation>
    </message>
</context>
</TS>
